// Tweens of single values: exact landing, easing, delays, loops, direction, blending, kill and links.
#include "Engine2D/Ease.h"
#include "Engine2D/TweenManager.h"
#include "support/TweenedValue.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>
#include <tuple>
#include <vector>

namespace {

using Engine2D::Ease;
using Engine2D::LoopType;
using Engine2D::Tween;
using Engine2D::TweenManager;

// A type of the test's own, with just what a tween needs of a value: adding, subtracting and
// scaling by a float.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float f) const { return {x * f, y * f}; }
};

using Value = TestSupport::TweenedValue;

// The frames have to add up so that the last one, and none before it, reaches the 0.3 s duration.
struct LandingCase {
    std::vector<float> frames;
    Ease ease;
};

class ExactLanding : public testing::TestWithParam<LandingCase> {};

TEST_P(ExactLanding, LandsExactlyOnTheEndValueOnTheLastFrameOnly) {
    TweenManager manager;
    Value v{0.1f};
    int completions = 0;
    manager.To<float>(v.Getter(), v.Setter(), 0.7f, 0.3f)->SetEase(GetParam().ease).OnComplete([&] {
        ++completions;
    });
    const auto& frames = GetParam().frames;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        manager.Update(frames[i], frames[i]);
        // Checked after each frame, so completing early, late or twice all fail.
        EXPECT_EQ(completions, i + 1 == frames.size() ? 1 : 0) << "frame " << i;
    }
    // Compared exactly: start plus full change may round to a neighbour of 0.7f, so the end value
    // itself has to be written.
    EXPECT_EQ(v.value, 0.7f);
    EXPECT_EQ(manager.ActiveCount(), 0U);
}

// The patterns cover a last frame that overshoots, equal frames whose rounded sum only just
// reaches 0.3, a single frame, a zero frame in the middle, and a frame ending a hair short, at
// 0.2999. OutBack adds a curve that passes the end value before it settles.
INSTANTIATE_TEST_SUITE_P(
    FramePatterns, ExactLanding,
    testing::Values(LandingCase{{0.1f, 0.17f, 0.5f}, Ease::OutQuad},
                    LandingCase{{0.1f, 0.1f, 0.1f}, Ease::OutQuad}, LandingCase{{0.3f}, Ease::InOutSine},
                    LandingCase{{0.29f, 0.0f, 0.0100001f}, Ease::OutBack},
                    LandingCase{{0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f}, Ease::Linear},
                    LandingCase{{0.2999f, 0.1f}, Ease::InCubic}));

TEST(Tween, LongTweenLastsItsWholeDurationAtSixtyFramesASecond) {
    TweenManager manager;
    Value v;
    auto tween = manager.To<float>(v.Getter(), v.Setter(), 1.0f, 70.0f);
    const float frame = 1.0f / 60.0f;
    // 70 s at 60 frames a second is 4200 frames. After 4199 the tween must still run, so the
    // rounding of that many small additions may not add up to a whole frame either way.
    for (int i = 0; i < 4199; ++i) {
        manager.Update(frame, frame);
    }
    EXPECT_FALSE(tween->IsComplete());
    EXPECT_LT(v.value, 1.0f);
    manager.Update(frame, frame);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_EQ(v.value, 1.0f);
}

TEST(Ease, CurvesHaveExactEndsAndTheirKnownMidpoints) {
    // Each row is the ease, the time and the expected result. InOutQuad is taken at a quarter and
    // three quarters, since its two halves meet at 0.5 and the midpoint would tell little. The
    // Back curves leave the range 0 to 1: about -0.088 going in and 1.088 going out.
    const std::vector<std::tuple<Ease, float, float>> cases = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InSine, 0.5f, 1.0f - std::numbers::sqrt2_v<float> / 2},
        {Ease::OutSine, 0.5f, std::numbers::sqrt2_v<float> / 2},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
    };
    for (const auto& [ease, t, expected] : cases) {
        EXPECT_NEAR(Engine2D::Evaluate(ease, t), expected, 1e-5f) << static_cast<int>(ease) << " at " << t;
        // The ends are compared exactly, the Back and sine curves included. Times past 1 give the
        // end, and NaN gives the start, so no NaN reaches a tweened value.
        EXPECT_EQ(Engine2D::Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Engine2D::Evaluate(ease, 1.0f), 1.0f);
        EXPECT_EQ(Engine2D::Evaluate(ease, 1.5f), 1.0f);
        EXPECT_EQ(Engine2D::Evaluate(ease, std::nanf("")), 0.0f);
    }
}

TEST(Tween, DelayLeavesTheValueAloneAndStartsFromWhereItIsWhenTheDelayEnds) {
    TweenManager manager;
    Value v{0.0f};
    manager.To<float>(v.Getter(), v.Setter(), 10.0f, 1.0f)->SetEase(Ease::Linear).SetDelay(0.5f);
    manager.Update(0.4f, 0.4f);
    // Not even the start value is written while the delay runs.
    EXPECT_EQ(v.writes, 0);
    v.value = 4.0f; // moved by someone else during the delay
    // The clock is now at 1.0 s, half a second past the delay. The start is read when the delay
    // ends, so the tween goes from 4 to 10 and stands at 7; a start read at creation would give 5.
    manager.Update(0.6f, 0.6f);
    EXPECT_NEAR(v.value, 4.0f + 6.0f * 0.5f, 1e-5f);
    manager.Update(0.5f, 0.5f);
    EXPECT_EQ(v.value, 10.0f);
}

struct LoopCase {
    LoopType type;
    int loops;
    // (time since start, expected value) for a linear 0 -> 10 tween of 1 s per loop, in frames of 0.25 s.
    std::vector<std::pair<float, float>> checkpoints;
    // How many loops end in the whole run, the last one included.
    int steps;
};

class Loops : public testing::TestWithParam<LoopCase> {};

// The last checkpoint of each case has to be the end of the last loop, because completion is
// checked right after it. All checkpoints are multiples of the 0.25 s frame.
TEST_P(Loops, RunAndStepAsTheirTypeSays) {
    TweenManager manager;
    Value v;
    int steps = 0;
    int completions = 0;
    auto tween = manager.To<float>(v.Getter(), v.Setter(), 10.0f, 1.0f);
    tween->SetEase(Ease::Linear).SetLoops(GetParam().loops, GetParam().type);
    tween->OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completions; });
    float time = 0.0f;
    for (const auto& [at, expected] : GetParam().checkpoints) {
        while (time < at - 1e-4f) {
            manager.Update(0.25f, 0.25f);
            time += 0.25f;
        }
        EXPECT_NEAR(v.value, expected, 1e-4f) << "at " << at;
    }
    EXPECT_EQ(steps, GetParam().steps);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tween->IsComplete());
}

// A yoyo with an even number of loops ends at its start, 0, and with an odd number at its end, 10.
// Incremental starts each loop where the last one ended, so 1.5 s is halfway through a loop from
// 10 to 20.
INSTANTIATE_TEST_SUITE_P(
    Types, Loops,
    testing::Values(
        LoopCase{LoopType::Restart, 3, {{0.5f, 5.0f}, {1.25f, 2.5f}, {2.75f, 7.5f}, {3.0f, 10.0f}}, 3},
        LoopCase{LoopType::Yoyo, 2, {{0.5f, 5.0f}, {1.0f, 10.0f}, {1.25f, 7.5f}, {2.0f, 0.0f}}, 2},
        LoopCase{LoopType::Yoyo, 3, {{1.75f, 2.5f}, {2.5f, 5.0f}, {3.0f, 10.0f}}, 3},
        LoopCase{LoopType::Incremental, 2, {{0.5f, 5.0f}, {1.5f, 15.0f}, {2.0f, 20.0f}}, 2}));

TEST(Tween, EndlessLoopsStepEveryLoopAndNeverCompleteAndAFrameCrossingLoopsStepsForEach) {
    TweenManager manager;
    Value v;
    int steps = 0;
    auto tween = manager.To<float>(v.Getter(), v.Setter(), 10.0f, 1.0f);
    tween->SetEase(Ease::Linear).SetLoops(Tween::INFINITE_LOOPS).OnStepComplete([&] { ++steps; });
    // One frame passes the loop ends at 1, 2 and 3 s, so the callback runs three times, and the
    // tween stops halfway through the fourth loop at 5.
    manager.Update(3.5f, 3.5f);
    EXPECT_EQ(steps, 3);
    EXPECT_NEAR(v.value, 5.0f, 1e-4f);
    // Each of these frames passes exactly one more loop end, which brings the count from 3 to 103.
    for (int i = 0; i < 100; ++i) {
        manager.Update(1.0f, 1.0f);
    }
    EXPECT_EQ(steps, 103);
    EXPECT_FALSE(tween->IsComplete());
    EXPECT_EQ(manager.ActiveCount(), 1U);
}

TEST(Tween, PlayedBackwardsJumpsToTheEndAndReturnsExactlyToTheStart) {
    TweenManager manager;
    Value v{0.3f};
    // The start is still read from the value, 0.3. The tween then runs from 10 down to it: after a
    // quarter of the time, three quarters of the 9.7 between them are left.
    manager.To<float>(v.Getter(), v.Setter(), 10.0f, 1.0f)->SetEase(Ease::Linear).SetBackwards(true);
    manager.Update(0.25f, 0.25f);
    EXPECT_NEAR(v.value, 0.3f + 9.7f * 0.75f, 1e-4f);
    manager.Update(0.8f, 0.8f);
    // 1.05 s is past the end, and the value must be the start that was read, not one computed back
    // from 10.
    EXPECT_EQ(v.value, 0.3f);
}

TEST(Tween, TurningAroundMidwayHeadsBackFromWhereItIs) {
    TweenManager manager;
    Value v;
    auto tween = v.Linear(manager, 10.0f, 1.0f);
    manager.Update(0.3f, 0.3f);
    // Unlike turning before the first update, this doesn't jump to the end: the tween keeps its
    // place at 0.3 s and goes back over it. 0.1 s later it is at 2, and after 0.2 s more it is at
    // the start and complete.
    tween->SetBackwards(true);
    manager.Update(0.1f, 0.1f);
    EXPECT_NEAR(v.value, 2.0f, 1e-4f);
    manager.Update(0.2f, 0.2f);
    EXPECT_EQ(v.value, 0.0f);
    EXPECT_TRUE(tween->IsComplete());
}

TEST(Tween, BlendableScaleBackwardsReturnsToRestWhileAPulseRunsOnTheSameScale) {
    TweenManager manager;
    Vec2 scale{1.0f, 1.0f};
    const auto get = [&] { return scale; };
    const auto set = [&](const Vec2& s) { scale = s; };
    // A pop: jumps to rest - 0.1 and grows back; a pulse: up by 0.2 and back down.
    auto pop = manager.To<Vec2>(get, set, Vec2{-0.1f, -0.1f}, 0.1f);
    // For a blendable tween the end value is a change added on top of whatever else moves the
    // scale. Two plain tweens would overwrite each other here.
    pop->SetBlendable(true).SetEase(Ease::Linear).SetBackwards(true);
    auto pulse = manager.To<Vec2>(get, set, Vec2{0.2f, 0.2f}, 0.1f);
    pulse->SetBlendable(true).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    // Each value is rest plus both shares. At 0.025 s the pop has 0.075 left below rest and the
    // pulse has added 0.05, which gives 0.975. From 0.1 s on the pop contributes nothing and the
    // pulse alone brings 1.2 back to 1.
    const std::vector<std::pair<float, float>> expected = {{0.025f, 1.0f - 0.075f + 0.05f},
                                                           {0.05f, 1.0f - 0.05f + 0.1f},
                                                           {0.1f, 1.2f},
                                                           {0.15f, 1.1f},
                                                           {0.2f, 1.0f}};
    float time = 0.0f;
    for (const auto& [at, value] : expected) {
        const float dt = at - time;
        manager.Update(dt, dt);
        time = at;
        EXPECT_NEAR(scale.x, value, 1e-5f) << "at " << at;
        EXPECT_NEAR(scale.y, value, 1e-5f) << "at " << at;
    }
    EXPECT_TRUE(pop->IsComplete());
    EXPECT_TRUE(pulse->IsComplete());
}

TEST(Tween, RelativeTweenEndsAtItsStartPlusTheChange) {
    TweenManager manager;
    Vec2 position{1.0f, 2.0f};
    // The pair is a change here, not a goal: 1 + 3 gives 4 and 2 - 1 gives 1.
    manager.To<Vec2>([&] { return position; }, [&](const Vec2& p) { position = p; }, Vec2{3.0f, -1.0f}, 0.5f)
        ->SetRelative(true);
    manager.Update(0.6f, 0.6f);
    EXPECT_EQ(position.x, 4.0f);
    EXPECT_EQ(position.y, 1.0f);
}

TEST(Tween, KillStopsWhereItIsOrCompletesWhenAsked) {
    for (const bool complete : {false, true}) {
        TweenManager manager;
        Value v;
        int completions = 0;
        auto tween = v.Linear(manager, 10.0f, 1.0f);
        tween->OnComplete([&] { ++completions; });
        manager.Update(0.5f, 0.5f);
        tween->Kill(complete);
        // Taken before the next update, to show that completing happens inside Kill itself and
        // that nothing moves the value afterwards.
        const float afterKill = v.value;
        manager.Update(1.0f, 1.0f);
        EXPECT_EQ(v.value, complete ? 10.0f : 5.0f) << complete;
        EXPECT_EQ(v.value, afterKill);
        EXPECT_EQ(completions, complete ? 1 : 0);
        EXPECT_FALSE(tween->IsActive());
        EXPECT_EQ(manager.ActiveCount(), 0U);
    }
}

TEST(Tween, KillTweensOfAffectsOnlyThatTarget) {
    TweenManager manager;
    Value a;
    Value b;
    // The target is only a key for KillTweensOf. It is set by hand, and the manager doesn't derive
    // it from the getter or setter.
    manager.To<float>(a.Getter(), a.Setter(), 1.0f, 1.0f)->SetTarget(&a);
    manager.To<float>(a.Getter(), a.Setter(), 2.0f, 1.0f)->SetTarget(&a);
    auto other = manager.To<float>(b.Getter(), b.Setter(), 1.0f, 1.0f);
    other->SetTarget(&b);
    // Returns how many tweens it killed. Both write a, in the order they were created, so the
    // second one's 2 remains.
    EXPECT_EQ(manager.KillTweensOf(&a, true), 2U);
    EXPECT_EQ(a.value, 2.0f); // both completed, the later one last
    EXPECT_EQ(manager.ActiveCount(), 1U);
    EXPECT_TRUE(other->IsPlaying());
}

TEST(Tween, PausedTweenHoldsAndResumesWhereItWas) {
    TweenManager manager;
    Value v;
    auto tween = v.Linear(manager, 10.0f, 1.0f);
    manager.Update(0.25f, 0.25f);
    tween->Pause();
    manager.Update(5.0f, 5.0f);
    EXPECT_NEAR(v.value, 2.5f, 1e-5f);
    // A paused tween has no time at which it would end, so it reports no event and a run that
    // jumps ahead doesn't wait for it.
    EXPECT_FALSE(manager.NextEventTime().game.has_value());
    tween->Play();
    // The 5 s spent paused aren't made up: 0.25 s before and 0.25 s after the pause make half the
    // way.
    manager.Update(0.25f, 0.25f);
    EXPECT_NEAR(v.value, 5.0f, 1e-5f);
}

TEST(Tween, TimeScaleZeroFreezesGameTimeTweensButNotUnscaledOnes) {
    TweenManager manager;
    Value game;
    Value unscaled;
    manager.To<float>(game.Getter(), game.Setter(), 1.0f, 1.0f)->SetEase(Ease::Linear);
    manager.To<float>(unscaled.Getter(), unscaled.Setter(), 1.0f, 1.0f)
        ->SetEase(Ease::Linear)
        .SetUnscaledTime(true);
    for (int i = 0; i < 5; ++i) {
        // The first argument is game time and the second unscaled time. Five frames of 0.1 s move
        // only the unscaled tween, to half its 1 s.
        manager.Update(0.0f, 0.1f);
    }
    EXPECT_EQ(game.value, 0.0f);
    EXPECT_NEAR(unscaled.value, 0.5f, 1e-5f);
}

TEST(Tween, LinkedToADeadOwnerStopsWithoutTouchingIt) {
    for (const bool weakLink : {true, false}) {
        TweenManager manager;
        Value v;
        int completions = 0;
        auto owner = std::make_shared<int>(0);
        auto tween = manager.To<float>(v.Getter(), v.Setter(), 1.0f, 1.0f);
        if (weakLink) {
            tween->SetLink(std::weak_ptr<const void>(owner));
        } else {
            // The reference is needed: a copy of the shared pointer would keep the owner alive and
            // never become null.
            tween->SetLink([&owner] { return owner != nullptr; });
        }
        tween->OnComplete([&] { ++completions; });
        manager.Update(0.5f, 0.5f);
        const int writes = v.writes;
        owner.reset();
        // Without the link this frame would finish the 1 s tween. The link is checked before the
        // setter or a callback runs, so there is no write and no completion, and the manager drops
        // the tween.
        manager.Update(0.5f, 0.5f);
        EXPECT_EQ(v.writes, writes) << weakLink;
        EXPECT_EQ(completions, 0);
        EXPECT_FALSE(tween->IsActive());
        EXPECT_EQ(manager.ActiveCount(), 0U);
    }
}

} // namespace
