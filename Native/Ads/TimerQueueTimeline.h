// Time on the frame loop's timer queue, so a test's virtual clock decides when ads load and close, and
// every event is delivered at its own virtual moment.
#pragma once

#include "Engine2D/TimerQueue.h"
#include "Native/Ads/IAdTimeline.h"

namespace Native {

class TimerQueueTimeline final : public IAdTimeline {
public:
    using Deliver = std::function<void(const std::string& tag, const std::string& message)>;

    // `timers` must outlive this timeline and is only touched on the main thread; `deliver` hands an event
    // to the package.
    TimerQueueTimeline(Engine2D::TimerQueue& timers, Deliver deliver)
        : _timers(&timers), _deliver(std::move(deliver)) {}
    void After(double delaySeconds, std::function<void()> job) override {
        _timers->Schedule(delaySeconds, std::move(job));
    }
    void Send(const std::string& tag, const std::string& message) override { _deliver(tag, message); }

private:
    Engine2D::TimerQueue* _timers;
    Deliver _deliver;
};

} // namespace Native
