// Time on the frame loop's timer queue, so a test's virtual clock decides when ads load and close.
#pragma once

#include "Engine2D/TimerQueue.h"
#include "Native/Ads/IAdTimeline.h"

namespace Native {

class TimerQueueTimeline final : public IAdTimeline {
public:
    // `timers` must outlive this timeline and is only touched on the main thread.
    explicit TimerQueueTimeline(Engine2D::TimerQueue& timers) : _timers(&timers) {}
    void After(double delaySeconds, std::function<void()> job) override {
        _timers->Schedule(delaySeconds, std::move(job));
    }

private:
    Engine2D::TimerQueue* _timers;
};

} // namespace Native
