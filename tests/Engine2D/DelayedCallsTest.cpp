// Delayed calls by name: game-time delays, cancellation, ordering and their owner's lifetime.
#include "Engine2D/Component.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/Headless/Headless.h"
#include "Engine2D/Log.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

using namespace Engine2D;

// Adds nothing of its own, because Invoke, IsInvoking and CancelInvoke all come from Component.
class Host : public Component {};

class DelayedCallsTest : public ::testing::Test {
protected:
    // Must stay the first member: scene and host are initialized from it in declaration order.
    Headless headless;
    SceneGraph& scene = headless.GetEngine().GetSceneGraph();
    Host* host = scene.CreateObject("host")->AddComponent<Host>();
};

TEST_F(DelayedCallsTest, FreezesAtTimeScaleZeroAndResumesWhereItStopped) {
    int calls = 0;
    host->Invoke("ShowNotice", 2.0F, [&] { ++calls; });
    // Of the 2.0 seconds, 1.5 pass here. The 30 seconds at scale 0 add nothing, the next 0.45
    // bring the total to 1.95, still too early, and the final 0.1 reaches 2.05, so the call runs
    // once.
    headless.RunFor(1.5);
    headless.GetEngine().GetTime().SetTimeScale(0.0F);
    headless.RunFor(30.0);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(host->IsInvoking("ShowNotice"));
    headless.GetEngine().GetTime().SetTimeScale(1.0F);
    headless.RunFor(0.45);
    EXPECT_EQ(calls, 0);
    headless.RunFor(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(host->IsInvoking("ShowNotice"));
}

TEST_F(DelayedCallsTest, CancelByNameLeavesOtherNamesAndOtherOwners) {
    auto* other = scene.CreateObject("other")->AddComponent<Host>();
    std::string ran;
    host->Invoke("a", 0.1F, [&] { ran += "a"; });
    host->Invoke("a", 0.2F, [&] { ran += "A"; });
    host->Invoke("b", 0.1F, [&] { ran += "b"; });
    other->Invoke("a", 0.1F, [&] { ran += "o"; });
    // Removes both calls named "a" on this host, the one due at 0.1 and the one due at 0.2. The
    // same name on the other component is untouched, because a name is only looked up together
    // with its owner.
    host->CancelInvoke("a");
    EXPECT_FALSE(host->IsInvoking("a"));
    EXPECT_TRUE(other->IsInvoking("a"));
    headless.RunFor(0.5);
    EXPECT_EQ(ran, "bo");

    host->Invoke("x", 0.1F, [&] { ran += "x"; });
    host->Invoke("y", 0.1F, [&] { ran += "y"; });
    // Without a name, everything this component has pending is cancelled.
    host->CancelInvoke();
    headless.RunFor(0.5);
    EXPECT_EQ(ran, "bo");
}

TEST_F(DelayedCallsTest, RunsEarliestFirstTiesInOrderAndNewCallsWaitForTheNextFrame) {
    std::string ran;
    host->Invoke("late", 0.3F, [&] { ran += "3"; });
    host->Invoke("first", 0.1F, [&] { ran += "1"; });
    host->Invoke("second", 0.1F, [&] {
        ran += "2";
        // A delay of zero is due at once, yet the call must not join the round that is already
        // running; otherwise a call that renews itself this way would never let the frame end.
        host->Invoke("again", 0.0F, [&] { ran += "n"; });
    });
    // One frame of 0.2 passes both calls due at 0.1, which run in the order they were made. The
    // next frame ends at 0.4 and runs "again", due at 0.2, before "late", due at 0.3.
    headless.Step(0.2);
    EXPECT_EQ(ran, "12");
    headless.Step(0.2);
    EXPECT_EQ(ran, "12n3");
}

TEST_F(DelayedCallsTest, CancelledWhenTheOwnerIsDestroyed) {
    int calls = 0;
    host->Invoke("later", 0.5F, [&] { ++calls; });
    scene.Destroy(host->GetGameObject());
    headless.RunFor(1.0);
    EXPECT_EQ(calls, 0);
    // An empty queue shows that the call was really removed and is not just skipped when its time
    // comes. Its lambda refers to things that may be gone by then.
    EXPECT_EQ(headless.GetEngine().GetScheduler().Delayed().Pending(), 0U);
}

TEST_F(DelayedCallsTest, AThrowingCallIsLoggedByNameAndTheRestRun) {
    ScopedLogCapture log;
    int calls = 0;
    // Both calls are due at the same moment and this one was made first, so "Fine" runs only if
    // the exception is caught around each single call.
    host->Invoke("Broken", 0.1F, [] { throw std::runtime_error("bad call"); });
    host->Invoke("Fine", 0.1F, [&] { ++calls; });
    headless.RunFor(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log->Count(LogLevel::Error, "'Broken' failed: bad call"), 1U);
}

} // namespace
