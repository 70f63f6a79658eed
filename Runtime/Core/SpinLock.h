// A busy-waiting lock for the tiny critical sections of the native callback queues.
#pragma once

#include <atomic>

namespace Ovra::Internal {

class SpinLock {
public:
    void lock() noexcept {
        while (_flag.test_and_set(std::memory_order_acquire)) {
            _flag.wait(true, std::memory_order_relaxed);
        }
    }
    void unlock() noexcept {
        _flag.clear(std::memory_order_release);
        _flag.notify_one();
    }

private:
    std::atomic_flag _flag = ATOMIC_FLAG_INIT;
};

} // namespace Ovra::Internal
