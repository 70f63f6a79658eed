// The native side's own thread: runs jobs in due order, as a phone's SDK threads would deliver events.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace Native {

class NativeWorker {
public:
    NativeWorker();
    // Stops after the job that is running; jobs not yet run are dropped.
    ~NativeWorker();
    NativeWorker(const NativeWorker&) = delete;
    NativeWorker& operator=(const NativeWorker&) = delete;

    // Runs `job` on the worker thread `delaySeconds` from now (at once for 0); jobs due together keep order.
    void Post(std::function<void()> job, double delaySeconds = 0.0);
    std::thread::id ThreadId() const { return _thread.get_id(); }

private:
    using Clock = std::chrono::steady_clock;
    void Run();

    std::mutex _lock;
    std::condition_variable _wake;
    std::map<std::pair<Clock::time_point, std::uint64_t>, std::function<void()>> _jobs;
    std::uint64_t _nextId = 0;
    bool _stopping = false;
    std::thread _thread;
};

} // namespace Native
