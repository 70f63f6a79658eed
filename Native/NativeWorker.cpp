// Native worker thread.
#include "Native/NativeWorker.h"

#include "Engine2D/Log.h"

#include <exception>
#include <string>

namespace Native {

NativeWorker::NativeWorker()
    : _state(std::make_shared<State>()), _thread([state = _state] { Run(*state); }) {}

NativeWorker::~NativeWorker() {
    {
        std::lock_guard lock(_state->lock);
        _state->stopping = true;
    }
    _state->wake.notify_all();
    // Joining from the worker's own thread would throw; that thread leaves as soon as the job returns.
    if (std::this_thread::get_id() == _thread.get_id()) {
        _thread.detach();
    } else {
        _thread.join();
    }
}

void NativeWorker::Post(std::function<void()> job, double delaySeconds) {
    const auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                                        delaySeconds > 0.0 ? delaySeconds : 0.0));
    {
        std::lock_guard lock(_state->lock);
        _state->jobs.emplace(std::make_pair(due, _state->nextId++), std::move(job));
    }
    _state->wake.notify_all();
}

void NativeWorker::Run(State& state) {
    std::unique_lock lock(state.lock);
    while (!state.stopping) {
        if (state.jobs.empty()) {
            state.wake.wait(lock);
            continue;
        }
        const auto due = state.jobs.begin()->first.first;
        if (Clock::now() < due) {
            state.wake.wait_until(lock, due);
            continue;
        }
        auto job = std::move(state.jobs.begin()->second);
        state.jobs.erase(state.jobs.begin());
        lock.unlock();
        try {
            job();
        } catch (const std::exception& e) {
            Engine2D::Log::Error(std::string("Native worker job failed: ") + e.what());
        }
        // What the job holds goes with it, outside the lock: it may be the worker itself.
        job = nullptr;
        lock.lock();
    }
}

} // namespace Native
