// The tween manager: callbacks that kill or add tweens mid-update, failing callbacks, and the next-event
// report a headless run uses to jump ahead.
#include "Engine2D/TweenManager.h"

#include "Engine2D/Log.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine2D::Ease;
using Engine2D::TweenManager;

struct Box {
    float value = 0.0f;
    auto Get() {
        return [this] { return value; };
    }
    auto Set() {
        return [this](const float& v) { value = v; };
    }
};

TEST(TweenManager, CallbacksMayKillOtherTweensAndAddNewOnesDuringTheUpdate) {
    TweenManager manager;
    Box first;
    Box victim;
    Box bystander;
    Box added;
    std::shared_ptr<Engine2D::TweenProperty<float>> victimTween;
    std::shared_ptr<Engine2D::TweenProperty<float>> addedTween;
    // Ends in the second update, before the tweens created after it have moved in that update.
    auto killer = manager.To<float>(first.Get(), first.Set(), 1.0f, 0.1f);
    victimTween = manager.To<float>(victim.Get(), victim.Set(), 10.0f, 1.0f);
    auto bystanderTween = manager.To<float>(bystander.Get(), bystander.Set(), 10.0f, 1.0f);
    killer->OnComplete([&] {
        victimTween->Kill();
        manager.KillAll(); // everything that exists now, the bystander included
        addedTween = manager.To<float>(added.Get(), added.Set(), 1.0f, 0.5f);
        addedTween->SetEase(Ease::Linear);
    });
    manager.Update(0.05f, 0.05f);
    const float victimBefore = victim.value;
    const float bystanderBefore = bystander.value;
    manager.Update(0.05f, 0.05f);
    EXPECT_EQ(first.value, 1.0f);
    EXPECT_EQ(victim.value, victimBefore);
    EXPECT_EQ(bystander.value, bystanderBefore);
    EXPECT_FALSE(victimTween->IsActive());
    EXPECT_FALSE(bystanderTween->IsActive());
    ASSERT_NE(addedTween, nullptr);
    EXPECT_TRUE(addedTween->IsActive());
    EXPECT_EQ(added.value, 0.0f); // a tween added during an update first moves on the next one
    manager.Update(0.25f, 0.25f);
    EXPECT_NEAR(added.value, 0.5f, 1e-5f);
    EXPECT_EQ(manager.ActiveCount(), 1U);
}

TEST(TweenManager, ATweenKillingItselfWithCompleteFromItsStepCallbackFinishesCleanly) {
    TweenManager manager;
    Box box;
    int completions = 0;
    auto tween = manager.To<float>(box.Get(), box.Set(), 4.0f, 1.0f);
    tween->SetEase(Ease::Linear).SetLoops(Engine2D::Tween::INFINITE_LOOPS);
    tween->OnStepComplete([&] { tween->Kill(true); }).OnComplete([&] { ++completions; });
    manager.Update(1.5f, 1.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween->IsActive());
    manager.Update(1.0f, 1.0f);
    EXPECT_EQ(completions, 1);
}

TEST(TweenManager, AThrowingCallbackIsLoggedAndTheOtherTweensStillRun) {
    Engine2D::ScopedLogCapture log;
    TweenManager manager;
    Box a;
    Box b;
    manager.To<float>(a.Get(), a.Set(), 1.0f, 0.1f)->OnComplete([] { throw std::runtime_error("boom"); });
    manager.To<float>(b.Get(), b.Set(), 1.0f, 0.1f);
    manager.Update(0.2f, 0.2f);
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(b.value, 1.0f);
    EXPECT_EQ(log->Count(Engine2D::LogLevel::Error, "boom"), 1U);
}

TEST(TweenManager, NextEventTimeReportsEachClockAndJumpingByItFiresEveryEventOnTime) {
    TweenManager manager;
    Box a;
    Box b;
    std::vector<std::string> fired;
    manager.To<float>(a.Get(), a.Set(), 1.0f, 1.0f)->SetDelay(0.5f).OnComplete([&] { fired.push_back("a"); });
    manager.To<float>(b.Get(), b.Set(), 1.0f, 0.3f)->SetUnscaledTime(true);
    auto sequence = manager.CreateSequence();
    sequence->AppendInterval(0.2f).AppendCallback([&] { fired.push_back("s0.2"); }).AppendInterval(0.7f);
    sequence->OnComplete([&] { fired.push_back("s"); });

    auto next = manager.NextEventTime();
    ASSERT_TRUE(next.game && next.unscaled);
    EXPECT_NEAR(*next.game, 0.2, 1e-6);
    EXPECT_NEAR(*next.unscaled, 0.3, 1e-6);

    // A headless run: jump straight to each game-time event.
    std::vector<double> jumps;
    while (auto due = manager.NextEventTime().game) {
        jumps.push_back(*due);
        manager.Update(static_cast<float>(*due), 0.0f);
        ASSERT_LT(jumps.size(), 10U);
    }
    EXPECT_EQ(fired, (std::vector<std::string>{"s0.2", "s", "a"}));
    ASSERT_EQ(jumps.size(), 3U);
    EXPECT_NEAR(jumps[1], 0.7, 1e-6);
    EXPECT_NEAR(jumps[2], 0.6, 1e-6);
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(b.value, 0.0f); // unscaled time never moved
}

TEST(TweenManager, EndlessLoopsReportOnlyLoopsWithACallback) {
    TweenManager manager;
    Box box;
    auto tween = manager.To<float>(box.Get(), box.Set(), 1.0f, 0.4f);
    tween->SetLoops(Engine2D::Tween::INFINITE_LOOPS);
    EXPECT_FALSE(manager.NextEventTime().game.has_value());
    tween->OnStepComplete([] {});
    manager.Update(0.5f, 0.5f);
    ASSERT_TRUE(manager.NextEventTime().game.has_value());
    EXPECT_NEAR(*manager.NextEventTime().game, 0.3, 1e-6);
}

} // namespace
