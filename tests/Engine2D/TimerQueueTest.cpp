// Real-time timers: ordering, cancellation and the no-spin rule.
#include "Engine2D/TimerQueue.h"

#include "Engine2D/Clock.h"
#include "Engine2D/Log.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

using Engine2D::TimerQueue;
using Engine2D::VirtualClock;

// A virtual clock is moved by hand and RunDue then runs what has fallen due, so the tests never
// wait. Callbacks leave traces in local variables, which show their order and number.
TEST(TimerQueue, RunsDueTimersEarliestFirstAndTiesInOrder) {
    VirtualClock clock;
    TimerQueue timers(clock);
    std::string order;
    timers.Schedule(2.0, [&] { order += "c"; });
    timers.Schedule(1.0, [&] { order += "a"; });
    timers.Schedule(1.0, [&] { order += "b"; });
    const auto cancelled = timers.Schedule(1.5, [&] { order += "x"; });
    EXPECT_TRUE(timers.Cancel(cancelled));
    EXPECT_FALSE(timers.Cancel(cancelled));

    clock.Advance(0.999);
    EXPECT_EQ(timers.RunDue(), 0U);
    // The clock now stands at 2.499, past the timers at 1, 1 and 2.
    clock.Advance(1.5);
    EXPECT_EQ(timers.RunDue(), 3U);
    EXPECT_EQ(order, "abc");
    EXPECT_FALSE(timers.NextDue().has_value());
}

TEST(TimerQueue, ZeroDelayRescheduleWaitsForTheNextRunAndThrowsAreContained) {
    Engine2D::ScopedLogCapture log;
    VirtualClock clock;
    TimerQueue timers(clock);
    int runs = 0;
    std::function<void()> again = [&] {
        ++runs;
        // Due at once, as the clock never moves here, but it must wait for the next RunDue or that
        // call would never end.
        timers.Schedule(0.0, again);
    };
    timers.Schedule(0.0, [] { throw std::runtime_error("boom"); });
    timers.Schedule(0.0, again);
    // The callback that throws counts as run and does not stop the one after it.
    EXPECT_EQ(timers.RunDue(), 2U);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(log->Count(Engine2D::LogLevel::Error, "boom"), 1U);
    timers.RunDue();
    EXPECT_EQ(runs, 2);
}

} // namespace
