// Where the desktop store does its work and how its events reach the game: on its own thread in real
// time with events handed to the main thread, as a phone's store would, or on a test's virtual clock.
#pragma once

#include "Engine2D/TimerQueue.h"
#include "Native/NativeWorker.h"

#include <functional>
#include <memory>
#include <set>

namespace Native {

class StoreTimeline {
public:
    using Job = std::function<void()>;
    virtual ~StoreTimeline() = default;
    // Runs `job` where the store works, `delaySeconds` from now.
    virtual void After(double delaySeconds, Job job) = 0;
    // Runs `event` on the game's main thread.
    virtual void ToMainThread(Job event) = 0;
};

// The store's own thread; `toMainThread` hands each event to the main thread's queue.
class WorkerStoreTimeline final : public StoreTimeline {
public:
    explicit WorkerStoreTimeline(std::function<void(Job)> toMainThread)
        : _toMainThread(std::move(toMainThread)) {}
    void After(double delaySeconds, Job job) override { _worker.Post(std::move(job), delaySeconds); }
    void ToMainThread(Job event) override { _toMainThread(std::move(event)); }

private:
    std::function<void(Job)> _toMainThread;
    // Last: stopped first, so no job runs against the rest once this timeline goes.
    NativeWorker _worker;
};

// Everything on the frame loop's timer queue: the virtual clock decides when the store answers. Timers
// still pending when it goes are cancelled, so none runs against a store that is gone.
class TimerStoreTimeline final : public StoreTimeline {
public:
    // `timers` must outlive this timeline.
    explicit TimerStoreTimeline(Engine2D::TimerQueue& timers) : _timers(&timers) {}
    ~TimerStoreTimeline() override {
        for (const auto id : *_pending) {
            _timers->Cancel(id);
        }
    }
    TimerStoreTimeline(const TimerStoreTimeline&) = delete;
    TimerStoreTimeline& operator=(const TimerStoreTimeline&) = delete;

    void After(double delaySeconds, Job job) override {
        const auto id = std::make_shared<Engine2D::TimerId>(0);
        *id = _timers->Schedule(delaySeconds, [pending = _pending, id, job = std::move(job)] {
            pending->erase(*id);
            job();
        });
        _pending->insert(*id);
    }
    void ToMainThread(Job event) override { event(); }

private:
    Engine2D::TimerQueue* _timers;
    std::shared_ptr<std::set<Engine2D::TimerId>> _pending = std::make_shared<std::set<Engine2D::TimerId>>();
};

} // namespace Native
