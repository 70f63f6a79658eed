// Real-time timers: callbacks due at a clock time, run on the main thread by the frame loop.
#pragma once

#include "Engine2D/Clock.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace Engine2D {

using TimerId = std::uint64_t;

class TimerQueue {
public:
    explicit TimerQueue(const IClock& clock) : _clock(&clock) {}

    // Runs `callback` once, `delaySeconds` from now (a negative delay counts as 0).
    TimerId Schedule(double delaySeconds, std::function<void()> callback);
    // True when the timer was still pending.
    bool Cancel(TimerId id);
    // Runs every timer due now, earliest first, ties in scheduling order. Timers scheduled while this
    // runs wait for the next call, so a zero-delay timer that reschedules itself cannot spin forever.
    // A callback that throws is logged and the rest still run. Returns how many ran.
    std::size_t RunDue();
    // Clock time of the earliest pending timer.
    std::optional<double> NextDue() const;
    std::size_t Pending() const { return _timers.size(); }
    const IClock& Clock() const { return *_clock; }

private:
    // Keyed by (due time, id): ids grow, so equal times keep their scheduling order.
    std::map<std::pair<double, TimerId>, std::function<void()>> _timers;
    std::map<TimerId, double> _dueById;
    const IClock* _clock;
    TimerId _nextId = 1;
};

} // namespace Engine2D
