// The native side's own thread: runs jobs in due order, as a phone's SDK threads would deliver events.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace Native {

class NativeWorker {
public:
    NativeWorker();
    // Stops after the job that is running; jobs not yet run are dropped. A job may hold the last owner of
    // its worker: the worker then ends on its own thread once that job is done.
    ~NativeWorker();
    NativeWorker(const NativeWorker&) = delete;
    NativeWorker& operator=(const NativeWorker&) = delete;

    // Runs `job` on the worker thread `delaySeconds` from now (at once for 0); jobs due together keep order.
    void Post(std::function<void()> job, double delaySeconds = 0.0);
    std::thread::id ThreadId() const { return _thread.get_id(); }

private:
    using Clock = std::chrono::steady_clock;
    // Shared with the thread, so it outlives a worker destroyed by one of its own jobs.
    struct State {
        std::mutex lock;
        std::condition_variable wake;
        std::map<std::pair<Clock::time_point, std::uint64_t>, std::function<void()>> jobs;
        std::uint64_t nextId = 0;
        bool stopping = false;
    };
    static void Run(State& state);

    std::shared_ptr<State> _state;
    std::thread _thread;
};

} // namespace Native
