// The tween manager: callbacks that kill or add tweens mid-update, failing callbacks, and the next-event
// report a headless run uses to jump ahead.
#include "Engine2D/TweenManager.h"

#include "Engine2D/Log.h"
#include "support/TweenedValue.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine2D::Ease;
using Engine2D::TweenManager;

using Box = TestSupport::TweenedValue;

TEST(TweenManager, CallbacksMayKillOtherTweensAndAddNewOnesDuringTheUpdate) {
    TweenManager manager;
    Box first;
    Box victim;
    Box bystander;
    Box added;
    std::shared_ptr<Engine2D::TweenProperty<float>> victimTween;
    std::shared_ptr<Engine2D::TweenProperty<float>> addedTween;
    // Ends in the second update, before the tweens created after it have moved in that update.
    auto killer = manager.To<float>(first.Getter(), first.Setter(), 1.0f, 0.1f);
    victimTween = manager.To<float>(victim.Getter(), victim.Setter(), 10.0f, 1.0f);
    auto bystanderTween = manager.To<float>(bystander.Getter(), bystander.Setter(), 10.0f, 1.0f);
    // The new tween is created after KillAll on purpose: the other way round it would be killed
    // with the rest.
    killer->OnComplete([&] {
        victimTween->Kill();
        manager.KillAll(); // everything that exists now, the bystander included
        addedTween = manager.To<float>(added.Getter(), added.Setter(), 1.0f, 0.5f);
        addedTween->SetEase(Ease::Linear);
    });
    // Twice 0.05f is exactly 0.1f, so this frame moves all three tweens and the next one ends the
    // killer.
    manager.Update(0.05f, 0.05f);
    const float victimBefore = victim.value;
    const float bystanderBefore = bystander.value;
    manager.Update(0.05f, 0.05f);
    EXPECT_EQ(first.value, 1.0f);
    // Exact equality matters: a tween killed earlier in the same update must not get its move for
    // that frame.
    EXPECT_EQ(victim.value, victimBefore);
    EXPECT_EQ(bystander.value, bystanderBefore);
    EXPECT_FALSE(victimTween->IsActive());
    EXPECT_FALSE(bystanderTween->IsActive());
    ASSERT_NE(addedTween, nullptr);
    EXPECT_TRUE(addedTween->IsActive());
    EXPECT_EQ(added.value, 0.0f); // a tween added during an update first moves on the next one
    // Half of the 0.5 s duration on a linear ease gives 0.5, which shows the earlier frame wasn't
    // counted for the new tween.
    manager.Update(0.25f, 0.25f);
    EXPECT_NEAR(added.value, 0.5f, 1e-5f);
    // The killer, the victim and the bystander are all gone, which leaves the added tween.
    EXPECT_EQ(manager.ActiveCount(), 1U);
}

TEST(TweenManager, KillsNestedInsideCompletionCallbacksOfAKillAreSafe) {
    TweenManager manager;
    Box a;
    Box b;
    Box c;
    Box late;
    std::vector<std::string> completed;
    manager.To<float>(a.Getter(), a.Setter(), 1.0f, 1.0f)->OnComplete([&] {
        completed.push_back("a");
        // Completes and removes b while the outer kill is still walking the tweens.
        manager.KillTweensOf(&b, true);
        manager.To<float>(late.Getter(), late.Setter(), 1.0f, 1.0f);
    });
    // KillTweensOf finds tweens by the address given to SetTarget, so only this one is matched by
    // the nested kill.
    manager.To<float>(b.Getter(), b.Setter(), 2.0f, 1.0f)->SetTarget(&b).OnComplete([&] {
        completed.push_back("b");
    });
    manager.To<float>(c.Getter(), c.Setter(), 3.0f, 1.0f)->OnComplete([&] { completed.push_back("c"); });
    manager.KillAll(true);
    // The callback of a runs the nested kill, so b completes inside it, before c. The outer walk
    // then reaches b again and must not complete it twice.
    EXPECT_EQ(completed, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(b.value, 2.0f);
    EXPECT_EQ(c.value, 3.0f);
    EXPECT_EQ(manager.ActiveCount(), 1U); // the tween started from a callback
}

TEST(TweenManager, ATweenKillingItselfWithCompleteFromItsStepCallbackFinishesCleanly) {
    TweenManager manager;
    Box box;
    int completions = 0;
    auto tween = manager.To<float>(box.Getter(), box.Setter(), 4.0f, 1.0f);
    tween->SetEase(Ease::Linear).SetLoops(Engine2D::Tween::INFINITE_LOOPS);
    // The lambda holds the handle by reference. A copy would make the tween own itself through its
    // callback and never be freed.
    tween->OnStepComplete([&] { tween->Kill(true); }).OnComplete([&] { ++completions; });
    // 1.5 s crosses the end of the first 1 s loop, so the step callback kills the tween while this
    // update is still advancing it.
    manager.Update(1.5f, 1.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween->IsActive());
    // Endless loops would step again here; a finished tween does nothing, so the count stays at
    // one.
    manager.Update(1.0f, 1.0f);
    EXPECT_EQ(completions, 1);
}

TEST(TweenManager, AThrowingCallbackIsLoggedAndTheOtherTweensStillRun) {
    Engine2D::ScopedLogCapture log;
    TweenManager manager;
    Box a;
    Box b;
    // This tween is created first, so it throws before the next one has had its turn in the same
    // update.
    manager.To<float>(a.Getter(), a.Setter(), 1.0f, 0.1f)->OnComplete([] {
        throw std::runtime_error("boom");
    });
    manager.To<float>(b.Getter(), b.Setter(), 1.0f, 0.1f);
    manager.Update(0.2f, 0.2f);
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(b.value, 1.0f);
    EXPECT_EQ(log->Count(Engine2D::LogLevel::Error, "boom"), 1U);
}

TEST(TweenManager, NegativeOrNonFiniteFrameTimesMoveNothing) {
    TweenManager manager;
    Box box;
    auto tween = box.Linear(manager, 1.0f, 1.0f);
    // NaN fails every ordered comparison and infinity passes a check for positive values, so each
    // needs its own case. Advance is called directly as well, because it must refuse such times
    // without the manager in front of it.
    for (const float dt : {-1.0f, std::nanf(""), std::numeric_limits<float>::infinity()}) {
        manager.Update(dt, dt);
        tween->Advance(dt);
    }
    // The first frame starts the tween, writing its start value; none of them moves it.
    EXPECT_LE(box.writes, 1);
    EXPECT_EQ(box.value, 0.0f);
    EXPECT_EQ(tween->Elapsed(), 0.0);
    EXPECT_FALSE(tween->IsComplete());
    // Half a second gives exactly half the way, so none of the bad frames left any time behind.
    manager.Update(0.5f, 0.5f);
    EXPECT_NEAR(box.value, 0.5f, 1e-6f);
}

TEST(TweenManager, NextEventTimeReportsEachClockAndJumpingByItFiresEveryEventOnTime) {
    TweenManager manager;
    Box a;
    Box b;
    std::vector<std::string> fired;
    // The delay counts toward the end: 0.5 + 1.0 puts this completion at 1.5 s of game time. The
    // sequence below has its callback at 0.2 s and its end at 0.2 + 0.7 = 0.9 s.
    manager.To<float>(a.Getter(), a.Setter(), 1.0f, 1.0f)->SetDelay(0.5f).OnComplete([&] {
        fired.push_back("a");
    });
    manager.To<float>(b.Getter(), b.Setter(), 1.0f, 0.3f)->SetUnscaledTime(true);
    auto sequence = manager.CreateSequence();
    sequence->AppendInterval(0.2f).AppendCallback([&] { fired.push_back("s0.2"); }).AppendInterval(0.7f);
    sequence->OnComplete([&] { fired.push_back("s"); });

    // Times are counted from now, separately for each clock, and a clock without a pending event
    // is left empty.
    auto next = manager.NextEventTime();
    ASSERT_TRUE(next.game && next.unscaled);
    EXPECT_NEAR(*next.game, 0.2, 1e-6);
    EXPECT_NEAR(*next.unscaled, 0.3, 1e-6);

    // A headless run: jump straight to each game-time event.
    std::vector<double> jumps;
    // The loop ends when nothing is pending in game time. The jumps are 0.2, 0.7 and 0.6 s,
    // reaching 0.2, 0.9 and 1.5 s. The end of the delay at 0.5 s is no event, so the second jump
    // passes over it.
    while (auto due = manager.NextEventTime().game) {
        jumps.push_back(*due);
        manager.Update(static_cast<float>(*due), 0.0f);
        // Stops a report that keeps naming events without getting anywhere from hanging the test.
        ASSERT_LT(jumps.size(), 10U);
    }
    EXPECT_EQ(fired, (std::vector<std::string>{"s0.2", "s", "a"}));
    ASSERT_EQ(jumps.size(), 3U);
    EXPECT_NEAR(jumps[1], 0.7, 1e-6);
    EXPECT_NEAR(jumps[2], 0.6, 1e-6);
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(b.value, 0.0f); // unscaled time never moved
}

TEST(TweenManager, JumpingByNextEventTimeHitsEventsInsideSequencesAndAcrossYoyoLoops) {
    TweenManager manager;
    Box box;
    double clock = 0.0;
    std::vector<std::pair<std::string, double>> fired;
    auto sequence = manager.CreateSequence();
    auto child = box.Linear(manager, 1.0f, 0.4f);
    child->OnComplete([&] { fired.emplace_back("step", clock); });
    // InsertCallback takes a time from the start of the sequence and doesn't move its end, so the
    // interval runs from 0.4 to 1.0 s and two loops last 2.0 s.
    sequence->Append(child)
        .InsertCallback(0.25f, [&] { fired.emplace_back("call", clock); })
        .AppendInterval(0.6f);
    sequence->SetLoops(2, Engine2D::LoopType::Yoyo).OnComplete([&] { fired.emplace_back("end", clock); });
    int frames = 0;
    while (auto due = manager.NextEventTime().game) {
        // The clock moves before the update, so callbacks fired inside it record the moment the
        // jump lands on.
        clock += *due;
        manager.Update(static_cast<float>(*due), 0.0f);
        ASSERT_LT(++frames, 10);
    }
    // Going back through the second loop, the callback fires again at 1 - 0.25 into it.
    const std::vector<std::pair<std::string, double>> expected = {
        {"call", 0.25}, {"step", 0.4}, {"call", 1.75}, {"end", 2.0}};
    // The size also shows that the step's completion fires on the way forward only: going back
    // over 0.4 s adds no second "step".
    ASSERT_EQ(fired.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(fired[i].first, expected[i].first);
        EXPECT_NEAR(fired[i].second, expected[i].second, 1e-6) << i;
    }
    EXPECT_EQ(box.value, 0.0f);
}

TEST(TweenManager, EndlessLoopsReportOnlyLoopsWithACallback) {
    TweenManager manager;
    Box box;
    auto tween = manager.To<float>(box.Getter(), box.Setter(), 1.0f, 0.4f);
    tween->SetLoops(Engine2D::Tween::INFINITE_LOOPS);
    // An endless loop nobody listens to is no event; otherwise a run that jumps until nothing is
    // due would never end.
    EXPECT_FALSE(manager.NextEventTime().game.has_value());
    tween->OnStepComplete([] {});
    manager.Update(0.5f, 0.5f);
    ASSERT_TRUE(manager.NextEventTime().game.has_value());
    // 0.5 s is 0.1 s into the second loop of 0.4 s, so its end at 0.8 s is 0.3 s away.
    EXPECT_NEAR(*manager.NextEventTime().game, 0.3, 1e-6);
}

} // namespace
