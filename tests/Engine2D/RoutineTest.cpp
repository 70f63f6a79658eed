// Timed routines: game-time and real-time waits, frames, conditions, nesting, stopping and failures.
#include "Engine2D/Routine.h"

#include "Engine2D/Component.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/Headless/Headless.h"
#include "Engine2D/Log.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

using namespace Engine2D;

// Sets a flag when the routine frame holding it is destroyed, to prove a stopped routine is released.
struct FrameProbe {
    // Points at a flag in the test, which must outlive the routine's frame because the destructor
    // writes to it.
    bool* released;
    ~FrameProbe() { *released = true; }
};

// Adds nothing to Component; the tests just need an owner to start and stop routines on.
class RoutineHost : public Component {};

class RoutineTest : public ::testing::Test {
protected:
    // Must stay the first member: host and time are taken from its engine when they are
    // initialised, in the order of declaration.
    Headless headless;
    RoutineHost* host =
        headless.GetEngine().GetSceneGraph().CreateObject("host")->AddComponent<RoutineHost>();
    Time& time = headless.GetEngine().GetTime();
};

// The frame copies seconds but keeps only a reference to done, so the caller's flag must live
// until the routine ends or is stopped.
Routine WaitThenMark(double seconds, bool& done) {
    co_await WaitForSeconds(seconds);
    done = true;
}

// Only 0.5 and 0.45 seconds count before the second check, 0.95 of the 1.0 needed, and the last
// 0.1 passes it. If the ten frozen seconds counted, or the wait began again, one of the checks
// would fail.
TEST_F(RoutineTest, GameTimeWaitFreezesAtTimeScaleZeroAndResumesWhereItStopped) {
    bool done = false;
    host->StartRoutine(WaitThenMark(1.0, done));
    headless.RunFor(0.5);
    time.SetTimeScale(0.0F);
    headless.RunFor(10.0);
    EXPECT_FALSE(done);
    time.SetTimeScale(1.0F);
    headless.RunFor(0.45);
    EXPECT_FALSE(done) << "the frozen stretch must not count";
    headless.RunFor(0.1);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, ANegativeOrNaNWaitResumesInTheNextFrame) {
    // NaN compares false with everything, so a plain test for elapsed time could wait for ever.
    // All three values must still wait one frame and not finish inside StartRoutine.
    for (const double seconds : {-1.0, std::numeric_limits<double>::quiet_NaN(), 0.0}) {
        bool done = false;
        host->StartRoutine(WaitThenMark(seconds, done));
        EXPECT_FALSE(done);
        headless.Step();
        EXPECT_TRUE(done) << seconds;
    }
}

Routine WaitRealThenMark(double seconds, bool& done) {
    co_await WaitForSecondsRealtime(seconds);
    done = true;
}

// The scale stays 0 throughout, so game time does not move. The wait ends between 0.9 and 1.1 real
// seconds.
TEST_F(RoutineTest, RealTimeWaitIgnoresTheTimeScale) {
    bool done = false;
    time.SetTimeScale(0.0F);
    host->StartRoutine(WaitRealThenMark(1.0, done));
    headless.RunFor(0.9);
    EXPECT_FALSE(done);
    headless.RunFor(0.2);
    EXPECT_TRUE(done);
}

// Counts before it waits, so starting it already adds 1. It does not end by itself and runs until
// it is stopped or its scheduler goes.
Routine CountFrames(int& frames) {
    for (;;) {
        ++frames;
        co_await NextFrame();
    }
}

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitThenOncePerFrameEvenAtScaleZero) {
    int frames = 0;
    host->StartRoutine(CountFrames(frames));
    EXPECT_EQ(frames, 1);
    time.SetTimeScale(0.0F);
    headless.Step();
    headless.Step();
    EXPECT_EQ(frames, 3);
}

// Flag and time are references so that the condition sees the test's later change and the frame
// number is read at the moment of resuming.
Routine WaitForFlag(const bool& flag, int& resumedAtFrame, const Time& time) {
    co_await WaitUntil{[&] { return flag; }};
    resumedAtFrame = static_cast<int>(time.FrameCount());
}

TEST_F(RoutineTest, WaitUntilResumesInTheFirstFrameWhereTheConditionHolds) {
    bool flag = false;
    int resumedAt = -1;
    host->StartRoutine(WaitForFlag(flag, resumedAt, time));
    headless.RunFor(0.1);
    EXPECT_EQ(resumedAt, -1);
    flag = true;
    // The frame count goes up before routines are resumed, so the next step is the current count
    // plus 1.
    const auto expected = static_cast<int>(time.FrameCount()) + 1;
    headless.Step();
    EXPECT_EQ(resumedAt, expected);
}

Routine Child(std::string& log, bool fail) {
    log += "child-start ";
    co_await WaitForSeconds(0.5);
    if (fail) {
        throw std::runtime_error("child broke");
    }
    log += "child-end ";
}

Routine Parent(std::string& log, bool childFails) {
    log += "parent-start ";
    try {
        co_await Child(log, childFails);
    } catch (const std::runtime_error& e) {
        log += std::string("caught:") + e.what() + " ";
    }
    // C++ does not allow co_await inside a catch block, so this wait stands after it and is shared
    // by both outcomes.
    co_await WaitForSeconds(0.5);
    log += "parent-end";
}

TEST_F(RoutineTest, AwaitingARoutineRunsItInsideAndPassesItsFailureToTheAwaiter) {
    struct Case {
        bool childFails;
        const char* afterHalf;
        const char* atEnd;
    };
    const Case cases[] = {
        {false, "parent-start child-start child-end ", "parent-start child-start child-end parent-end"},
        {true, "parent-start child-start caught:child broke ",
         "parent-start child-start caught:child broke parent-end"},
    };
    for (const Case& c : cases) {
        // The routine holds a reference to this string. It has finished after the 1.05 seconds run
        // below, before the string goes out of scope.
        std::string log;
        host->StartRoutine(Parent(log, c.childFails));
        // The child's half second is over and the parent's own wait has just begun. The child's
        // end or failure has reached the parent by then without a further call.
        headless.RunFor(0.55);
        EXPECT_EQ(log, c.afterHalf);
        headless.RunFor(0.5);
        EXPECT_EQ(log, c.atEnd);
    }
}

// The probe lives in the routine's frame, so released turns true when the frame is destroyed,
// whether the body finished or not.
Routine Probed(bool& released, bool& resumed) {
    FrameProbe probe{&released};
    co_await WaitForSeconds(1.0);
    resumed = true;
}

TEST_F(RoutineTest, EndsWithItsObjectWhetherDestroyedOrDeactivatedAndReleasesItsFrame) {
    for (const bool destroy : {true, false}) {
        GameObject* object = headless.GetEngine().GetSceneGraph().CreateObject("owner");
        auto* owner = object->AddComponent<RoutineHost>();
        bool released = false;
        bool resumed = false;
        owner->StartRoutine(Probed(released, resumed));
        headless.RunFor(0.5);
        if (destroy) {
            headless.GetEngine().GetSceneGraph().Destroy(object);
        } else {
            object->SetActive(false);
        }
        // Destruction is deferred to the end of a frame, so one frame must run before the probe is
        // checked.
        headless.Step();
        EXPECT_TRUE(released);
        // Activating the object again must not revive the routine. The destroyed object is gone,
        // so its pointer must not be used here.
        if (!destroy) {
            object->SetActive(true);
        }
        headless.RunFor(2.0);
        EXPECT_FALSE(resumed);
    }
}

// Takes the handle by reference because it is assigned only once StartRoutine returns. The first
// wait puts the stop into a later frame, when the handle is filled in. The stop comes while the
// body is still running, so the body goes on to its next wait and is not resumed from there.
Routine StopsItself(RoutineHost& host, RoutineHandle& self, bool& released, bool& continued) {
    FrameProbe probe{&released};
    co_await NextFrame();
    host.StopRoutine(self);
    co_await NextFrame();
    continued = true;
}

TEST_F(RoutineTest, StopRequestedFromInsideTheRoutineEndsItSafely) {
    RoutineHandle self;
    bool released = false;
    bool continued = false;
    self = host->StartRoutine(StopsItself(*host, self, released, continued));
    headless.RunFor(0.2);
    EXPECT_TRUE(released);
    EXPECT_FALSE(continued);
    EXPECT_FALSE(headless.GetEngine().GetScheduler().IsRunning(self));
}

TEST_F(RoutineTest, StopAllEndsEveryRoutineOfTheComponentOnly) {
    auto* other = headless.GetEngine().GetSceneGraph().CreateObject("other")->AddComponent<RoutineHost>();
    bool a = false;
    bool b = false;
    bool c = false;
    host->StartRoutine(WaitThenMark(0.5, a));
    host->StartRoutine(WaitThenMark(0.5, b));
    other->StartRoutine(WaitThenMark(0.5, c));
    // Both routines on host end, while the one on other, started with the same wait, still
    // finishes.
    host->StopAllRoutines();
    headless.RunFor(1.0);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(c);
}

TEST_F(RoutineTest, PendingRoutinesAreReleasedWhenTheEngineGoes) {
    bool released = false;
    bool resumed = false;
    {
        // The engine is local to this block, while the flags stand outside it because the probe
        // writes to one of them as the engine is torn down.
        Headless local;
        auto* owner = local.GetEngine().GetSceneGraph().CreateObject("o")->AddComponent<RoutineHost>();
        owner->StartRoutine(Probed(released, resumed));
        local.Step();
    }
    EXPECT_TRUE(released);
    EXPECT_FALSE(resumed);
}

// A guard whose destruction starts a follow-up routine, as a fade-out on cancel would.
struct StartsOnRelease {
    Scheduler* scheduler;
    int* followUps;
    // Starts routines on the scheduler itself, with no owning component, while that scheduler is
    // in the middle of releasing another one.
    ~StartsOnRelease() {
        for (int i = 0; i < 8; ++i) {
            scheduler->Start(CountFrames(*followUps));
        }
    }
};

Routine HoldsAStarter(Scheduler& scheduler, int& followUps) {
    StartsOnRelease guard{&scheduler, &followUps};
    co_await WaitForSeconds(10.0);
}

// Four routines are stopped and each guard starts eight, so 32 new ones arrive while the scheduler
// is still working through the stop. Each counts once as it starts, before any frame runs, and
// once more in the next step, giving 64. A lost or doubled follow-up would change these totals.
TEST_F(RoutineTest, StoppingARoutineWhoseLocalsStartOthersIsSafe) {
    Scheduler& scheduler = headless.GetEngine().GetScheduler();
    int followUps = 0;
    for (int i = 0; i < 4; ++i) {
        host->StartRoutine(HoldsAStarter(scheduler, followUps));
    }
    host->StopAllRoutines();
    EXPECT_EQ(followUps, 32) << "each follow-up ran to its first wait";
    headless.Step();
    EXPECT_EQ(followUps, 64);
}

Routine Throws() {
    // Waits a frame first, so the exception comes out while the scheduler is resuming routines and
    // not inside StartRoutine.
    co_await NextFrame();
    throw std::runtime_error("routine exploded");
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndOthersGoOn) {
    ScopedLogCapture log;
    int frames = 0;
    const RoutineHandle failing = host->StartRoutine(Throws());
    host->StartRoutine(CountFrames(frames));
    headless.RunFor(0.1);
    EXPECT_TRUE(log->Contains("routine exploded"));
    EXPECT_FALSE(headless.GetEngine().GetScheduler().IsRunning(failing));
    // The counter starts at 1, so passing 3 takes several frames, including ones after the
    // failure.
    EXPECT_GT(frames, 3);
}

TEST_F(RoutineTest, InactiveObjectDoesNotStartARoutine) {
    ScopedLogCapture log;
    host->GetGameObject()->SetActive(false);
    bool done = false;
    // The refusal shows as an invalid handle and a single warning, not as an exception.
    EXPECT_FALSE(host->StartRoutine(WaitThenMark(0.0, done)).Valid());
    EXPECT_EQ(log->Count(LogLevel::Warning, "Routine not started"), 1U);
}

} // namespace
