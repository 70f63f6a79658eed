// The headless runner: stepping, running until a condition, and jumping over idle time.
#include "Engine2D/Headless/Headless.h"

#include "Engine2D/Component.h"
#include "Engine2D/GameObject.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine2D;

class Counter : public Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

// The flag is a reference used after the wait, so the caller must keep it alive until the routine
// has finished.
Routine Think(double seconds, bool& played) {
    co_await WaitForSeconds(seconds);
    played = true;
}

TEST(Headless, RunForLandsOnTheRequestedTimeAndRunUntilReportsSuccessOrTimeout) {
    Headless headless;
    auto* counter = headless.GetEngine().GetSceneGraph().CreateObject("c")->AddComponent<Counter>();
    // The second argument is the longest frame allowed. The last frame is cut to the 0.1 that
    // remains, so the clock does not overshoot to 1.2.
    headless.RunFor(1.0, 0.3);
    EXPECT_DOUBLE_EQ(headless.Clock().Now(), 1.0);
    EXPECT_EQ(counter->updates, 4) << "frames of 0.3, 0.3, 0.3 and 0.1";

    bool played = false;
    counter->StartRoutine(Think(1.1, played));
    EXPECT_TRUE(headless.RunUntil([&] { return played; }, 5.0));
    // The routine started at 1.0 and waits 1.1. The condition is only seen at a frame's end, so
    // the clock may be up to one frame of 1/60 past 2.1.
    EXPECT_NEAR(headless.Clock().Now(), 2.1, 1.0 / 60.0 + 1e-9);
    // The limit counts from the present time, not from zero: about 2.1 + 0.5.
    EXPECT_FALSE(headless.RunUntil([] { return false; }, 0.5));
    EXPECT_NEAR(headless.Clock().Now(), 2.6, 1.0 / 60.0 + 1e-9);
}

TEST(Headless, JumpAheadReachesTheSameOutcomeInFewFrames) {
    // The same wait is run both ways, so that skipping idle time is shown to change the number of
    // frames and not the result.
    for (const bool jump : {false, true}) {
        Headless headless;
        headless.SetJumpAhead(jump);
        Engine& engine = headless.GetEngine();
        auto* host = engine.GetSceneGraph().CreateObject("seat")->AddComponent<Component>();
        bool played = false;
        host->StartRoutine(Think(2.5, played));
        const auto before = engine.GetTime().FrameCount();
        EXPECT_TRUE(headless.RunUntil([&] { return played; }, 10.0));
        // Jumping lands on the due time itself, while fixed steps may pass it by up to one frame.
        EXPECT_NEAR(engine.GetTime().GameTime(), 2.5, jump ? 1e-6 : 1.0 / 60.0);
        const auto frames = engine.GetTime().FrameCount() - before;
        if (jump) {
            // 2.5 seconds in hops of 0.25 are 10 frames, with two to spare; at 60 frames a second
            // the same wait needs at least 150.
            EXPECT_LE(frames, 12) << "hops of at most a quarter second";
        } else {
            EXPECT_GE(frames, 150);
        }
    }
}

TEST(Headless, ScriptedPointerEventsGoThroughTheEnginesQueue) {
    Headless headless;
    std::vector<PointerPhase> phases;
    headless.GetEngine().GetDefaultPointerRouter().AddHandler(PointerRouter::Layer::World,
                                                              [&](const PointerEvent& e) {
                                                                  phases.push_back(e.phase);
                                                                  return true;
                                                              });
    headless.Press({5.0F, 5.0F});
    headless.Move({6.0F, 5.0F});
    // Scripted events only queue up. Handlers and the pressed state see them in the next Step,
    // which takes both at once and in order.
    EXPECT_EQ(headless.GetEngine().GetPointerInput().Queued(), 2U);
    headless.Step();
    EXPECT_TRUE(headless.GetEngine().GetPointerInput().IsPressed());
    headless.Release({7.0F, 5.0F});
    headless.Step();
    EXPECT_EQ(phases,
              (std::vector<PointerPhase>{PointerPhase::Press, PointerPhase::Move, PointerPhase::Release}));
}

} // namespace
