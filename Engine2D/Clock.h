// The one injectable source of time: the program reads the steady clock, tests advance a virtual one.
#pragma once

#include <atomic>
#include <chrono>

namespace Engine2D {

class IClock {
public:
    virtual ~IClock() = default;
    // Seconds since an arbitrary origin; never goes backwards. Safe to call from any thread.
    virtual double Now() const = 0;
};

class SteadyClock final : public IClock {
public:
    SteadyClock() : _origin(std::chrono::steady_clock::now()) {}
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - _origin).count();
    }

private:
    std::chrono::steady_clock::time_point _origin;
};

class VirtualClock final : public IClock {
public:
    explicit VirtualClock(double start = 0.0) : _now(start) {}
    double Now() const override { return _now.load(std::memory_order_acquire); }
    // Moves time forward; negative steps are ignored so time stays monotonic.
    void Advance(double seconds) {
        if (seconds > 0.0) {
            _now.store(Now() + seconds, std::memory_order_release);
        }
    }

private:
    std::atomic<double> _now;
};

} // namespace Engine2D
