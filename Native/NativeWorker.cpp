// Native worker thread.
#include "Native/NativeWorker.h"

#include "Engine2D/Log.h"

#include <exception>
#include <string>

namespace Native {

NativeWorker::NativeWorker() : _thread([this] { Run(); }) {}

NativeWorker::~NativeWorker() {
    {
        std::lock_guard lock(_lock);
        _stopping = true;
    }
    _wake.notify_all();
    _thread.join();
}

void NativeWorker::Post(std::function<void()> job, double delaySeconds) {
    const auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                                        delaySeconds > 0.0 ? delaySeconds : 0.0));
    {
        std::lock_guard lock(_lock);
        _jobs.emplace(std::make_pair(due, _nextId++), std::move(job));
    }
    _wake.notify_all();
}

void NativeWorker::Run() {
    std::unique_lock lock(_lock);
    while (!_stopping) {
        if (_jobs.empty()) {
            _wake.wait(lock);
            continue;
        }
        const auto due = _jobs.begin()->first.first;
        if (Clock::now() < due) {
            _wake.wait_until(lock, due);
            continue;
        }
        auto job = std::move(_jobs.begin()->second);
        _jobs.erase(_jobs.begin());
        lock.unlock();
        try {
            job();
        } catch (const std::exception& e) {
            Engine2D::Log::Error(std::string("Native worker job failed: ") + e.what());
        }
        lock.lock();
    }
}

} // namespace Native
