// Frame time: scaling, freezing, the clamp on long stalls and the frame count.
#include "Engine2D/Time.h"

#include "Engine2D/Headless/Headless.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

namespace {

using namespace Engine2D;

// A Time object is fed clock readings by hand through BeginFrame, so frame lengths are exact and
// no test waits. Real time follows the readings, unscaled time is clamped, and game time is the
// clamped step times the scale.
TEST(Time, ScaleShapesGameTimeWhileUnscaledAndRealTimeFollowTheClock) {
    struct Case {
        float scale;
        double gap;
        float delta;
        float unscaledDelta;
        double real;
    };
    const Case cases[] = {
        {1.0F, 0.1, 0.1F, 0.1F, 0.1},
        {0.5F, 0.1, 0.05F, 0.1F, 0.1},
        {0.0F, 0.1, 0.0F, 0.1F, 0.1},
        {1.0F, 3.0, Time::MaximumDeltaTime, Time::MaximumDeltaTime, 3.0}, // a stall is clamped
        {2.0F, 3.0, 2.0F * Time::MaximumDeltaTime, Time::MaximumDeltaTime, 3.0},
    };
    for (const Case& c : cases) {
        // Starting at 10 shows that times count from construction. After a single frame the totals
        // equal that frame's deltas.
        Time time(10.0);
        time.SetTimeScale(c.scale);
        time.BeginFrame(10.0 + c.gap);
        EXPECT_FLOAT_EQ(time.DeltaTime(), c.delta);
        EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), c.unscaledDelta);
        EXPECT_FLOAT_EQ(static_cast<float>(time.GameTime()), c.delta);
        EXPECT_FLOAT_EQ(static_cast<float>(time.UnscaledTime()), c.unscaledDelta);
        EXPECT_NEAR(time.RealTime(), c.real, 1e-9);
        EXPECT_EQ(time.FrameCount(), 1);
    }
}

TEST(Time, ARejectedScaleLeavesTheOldOne) {
    Time time(0.0);
    time.SetTimeScale(0.25F);
    // NaN is listed because it is neither below zero nor infinite.
    for (const float bad :
         {-1.0F, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        EXPECT_THROW(time.SetTimeScale(bad), std::invalid_argument);
    }
    EXPECT_FLOAT_EQ(time.TimeScale(), 0.25F);
}

TEST(Time, AClockThatStepsBackGivesAZeroFrame) {
    Time time(5.0);
    time.BeginFrame(6.0);
    time.BeginFrame(5.5);
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.0F);
    // 0.1 is measured from 6.0, the latest reading so far, not from 5.5, so the time stepped back
    // is not counted twice.
    time.BeginFrame(6.1);
    EXPECT_NEAR(time.DeltaTime(), 0.1F, 1e-6F);
}

} // namespace
