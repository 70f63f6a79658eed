// Tween shortcuts on scene objects, run by the engine's frame loop: exact landing, lifetime links,
// blending scale tweens, the time scale and jump-ahead runs.
#include "Engine2D/Tweens.h"

#include "Engine2D/Headless/Headless.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine2D::Ease;
using Engine2D::GameObject;
using Engine2D::Headless;
using Engine2D::Transform;
using Engine2D::Tweens;
using Engine2D::Vector3;

// Each test starts tweens on objects in a headless engine, drives frames with Step or RunFor, then
// reads the transforms or captured variables back. The length passed to RunFor is clock time,
// which the time scale test relies on to tell scaled and unscaled tweens apart. gtest builds a new
// fixture per test, so no scene or tween carries over through the fixture. The last test does
// without it and creates two engines in turn, because what it checks is the manager shared between
// them.
class TweensTest : public testing::Test {
protected:
    GameObject* Create(const std::string& name = "Tile") {
        return headless.GetEngine().GetSceneGraph().CreateObject(name);
    }

    Headless headless;
};

struct ShortcutCase {
    const char* name;
    std::function<void(Transform&)> start;
    std::function<void(const Transform&)> check;
};

// Every case has its own object, starting from local (0.5, 0.5, 0). The non-zero start makes
// mistakes visible: MoveLocalX must leave y at 0.5, and MoveBy must add to the start, giving 0.5 +
// 1 = 1.5.
TEST_F(TweensTest, EveryShortcutLandsExactlyOnItsEndValue) {
    const std::vector<ShortcutCase> cases = {
        {"Move",
         [](Transform& t) {
             Tweens::Move(t, {1.1f, -2.3f, 0.0f}, 0.3f);
         },
         [](const Transform& t) {
             EXPECT_EQ(t.Position(), (Vector3{1.1f, -2.3f, 0.0f}));
         }},
        {"MoveLocal",
         [](Transform& t) {
             Tweens::MoveLocal(t, {0.7f, 0.3f, 0.0f}, 0.3f);
         },
         [](const Transform& t) {
             EXPECT_EQ(t.LocalPosition(), (Vector3{0.7f, 0.3f, 0.0f}));
         }},
        {"MoveLocalX", [](Transform& t) { Tweens::MoveLocalX(t, 30.0f, 0.3f)->SetEase(Ease::OutSine); },
         [](const Transform& t) {
             EXPECT_EQ(t.LocalPosition(), (Vector3{30.0f, 0.5f, 0.0f}));
         }},
        {"MoveBy",
         [](Transform& t) {
             Tweens::MoveBy(t, {1.0f, 1.0f, 0.0f}, 0.3f);
         },
         [](const Transform& t) {
             EXPECT_EQ(t.LocalPosition(), (Vector3{1.5f, 1.5f, 0.0f}));
         }},
        {"RotateLocal", [](Transform& t) { Tweens::RotateLocal(t, 90.0f, 0.3f); },
         [](const Transform& t) { EXPECT_EQ(t.LocalEulerAngles().z, 90.0f); }},
        {"Scale", [](Transform& t) { Tweens::Scale(t, 2.0f, 0.3f); },
         [](const Transform& t) {
             EXPECT_EQ(t.LocalScale(), (Vector3{2.0f, 2.0f, 2.0f}));
         }},
    };
    for (const auto& c : cases) {
        GameObject* object = Create(c.name);
        object->GetTransform().SetLocalPosition({0.5f, 0.5f, 0.0f});
        c.start(object->GetTransform());
        // The expectations sit inside lambdas, so a failure would otherwise not say which case was
        // running.
        SCOPED_TRACE(c.name);
        // The step deliberately does not divide the duration: four steps reach 0.28 and a fifth
        // full one would pass 0.3. The exact comparisons then hold only if the last update writes
        // the end value itself.
        headless.RunFor(0.3, 0.07);
        c.check(object->GetTransform());
    }
}

TEST_F(TweensTest, FadesAreTweensOfAnObjectsColourOrAlpha) {
    GameObject* label = Create("Label");
    // The tweens capture these locals by reference, so both must finish or stop before the test
    // body returns.
    Engine2D::Color color = Engine2D::Color::White();
    float groupAlpha = 0.0f;
    Tweens::To<Engine2D::Color>(
        *label, [&] { return color; }, [&](const Engine2D::Color& c) { color = c; }, Engine2D::Color::Clear(),
        0.5f)
        ->SetEase(Ease::Linear);
    auto sequence = Tweens::Manager().CreateSequence();
    sequence
        ->Append(Tweens::To<float>(
            *label, [&] { return groupAlpha; }, [&](const float& a) { groupAlpha = a; }, 1.0f, 0.2f))
        .AppendInterval(0.1f);
    // Halfway through the linear 0.5 second fade each channel is at 0.5. The sequence's own tween
    // ended at 0.2, but its interval runs on to 0.3, so completion is checked only after the
    // second run.
    headless.RunFor(0.25, 0.05);
    EXPECT_NEAR(color.r, 0.5f, 1e-5f);
    EXPECT_NEAR(color.a, 0.5f, 1e-5f);
    EXPECT_EQ(groupAlpha, 1.0f);
    headless.RunFor(0.25, 0.05);
    EXPECT_EQ(color, Engine2D::Color::Clear());
    EXPECT_TRUE(sequence->IsComplete());
}

TEST_F(TweensTest, DestroyingTheObjectStopsItsTweensWithoutTouchingIt) {
    GameObject* doomed = Create("Doomed");
    GameObject* survivor = Create("Survivor");
    int completions = 0;
    Tweens::MoveLocal(doomed->GetTransform(), {5.0f, 0.0f, 0.0f}, 1.0f)->OnComplete([&] { ++completions; });
    auto kept = Tweens::MoveLocal(survivor->GetTransform(), {5.0f, 0.0f, 0.0f}, 1.0f);
    // Stops halfway through both one-second tweens, so the destroyed object's tween is still
    // active and has not completed.
    headless.RunFor(0.5);
    headless.GetEngine().GetSceneGraph().Destroy(doomed);
    headless.RunFor(1.0); // the tween would write freed memory here if it outlived its object
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(kept->IsComplete());
    EXPECT_EQ(survivor->GetTransform().LocalPosition().x, 5.0f);
}

TEST_F(TweensTest, BackwardsPopReturnsToRestingScaleWhileAPulseRunsOnIt) {
    GameObject* dialog = Create("Dialog");
    Transform& transform = dialog->GetTransform();
    transform.SetLocalScale({2.0f, 2.0f, 2.0f});
    // Played backwards, this tween starts at an offset of -0.1 and returns to zero, so it leaves
    // nothing behind in the scale.
    Tweens::ScaleBy(transform, {-0.1f, -0.1f, -0.1f}, 0.1f)->SetEase(Ease::Linear).SetBackwards(true);
    Tweens::ScaleBy(transform, {0.3f, 0.3f, 0.3f}, 0.2f)
        ->SetEase(Ease::Linear)
        .SetLoops(2, Engine2D::LoopType::Yoyo);
    headless.RunFor(0.05, 0.05);
    // Both offsets add to the resting 2.0. At 0.05 s the pop is half done, at -0.05, and the pulse
    // is a quarter of the way up, at 0.3 * 0.25 = 0.075, which gives 2.025.
    EXPECT_NEAR(transform.LocalScale().x, 2.0f - 0.05f + 0.075f, 1e-5f);
    headless.RunFor(0.15, 0.05);
    EXPECT_NEAR(transform.LocalScale().y, 2.0f + 0.3f, 1e-5f); // the pop is done, the pulse at its peak
    // The total is now 0.5 s, past the pulse's two 0.2 s loops, so its offset is back at zero too.
    headless.RunFor(0.3, 0.05);
    EXPECT_NEAR(transform.LocalScale().x, 2.0f, 1e-5f);
    EXPECT_NEAR(transform.LocalScale().z, 2.0f, 1e-5f);
}

TEST_F(TweensTest, TimeScaleZeroHoldsGameTimeTweensAndNotUnscaledOnes) {
    GameObject* object = Create();
    Tweens::MoveLocalX(object->GetTransform(), 1.0f, 0.5f);
    Tweens::Scale(object->GetTransform(), 3.0f, 0.5f)->SetUnscaledTime(true);
    // One frame at normal speed starts both tweens before game time is stopped.
    headless.Step();
    headless.GetEngine().GetTime().SetTimeScale(0.0f);
    const float x = object->GetTransform().LocalPosition().x;
    headless.RunFor(1.0);
    EXPECT_EQ(object->GetTransform().LocalPosition().x, x);
    EXPECT_EQ(object->GetTransform().LocalScale().x, 3.0f);
    headless.GetEngine().GetTime().SetTimeScale(1.0f);
    headless.RunFor(1.0);
    EXPECT_EQ(object->GetTransform().LocalPosition().x, 1.0f);
}

TEST_F(TweensTest, JumpAheadRunLandsOnADelayedTweensEndInAFewFrames) {
    GameObject* object = Create();
    double completedAt = -1.0;
    auto tween = Tweens::MoveLocalX(object->GetTransform(), 4.0f, 0.2f);
    tween->SetDelay(0.5f).OnComplete([&] { completedAt = headless.Clock().Now(); });
    headless.SetJumpAhead(true);
    const auto framesBefore = headless.GetEngine().GetTime().FrameCount();
    headless.RunFor(2.0);
    // The 0.5 delay plus the 0.2 duration puts completion at 0.7. A callback that never fires
    // leaves -1 and fails here.
    EXPECT_NEAR(completedAt, 0.7, 1e-6);
    EXPECT_EQ(object->GetTransform().LocalPosition().x, 4.0f);
    EXPECT_LT(headless.GetEngine().GetTime().FrameCount() - framesBefore, 15);
}

TEST(TweensOnANewEngine, TheSharedManagerFollowsWhicheverEngineIsCurrent) {
    for (int run = 0; run < 2; ++run) {
        // The previous engine is destroyed at the end of each pass, before the next is made. A
        // manager that told engines apart by address alone could therefore miss the change.
        auto headless = std::make_unique<Headless>(); // likely at the address the last one had
        GameObject* object = headless->GetEngine().GetSceneGraph().CreateObject("Tile");
        Tweens::MoveLocalX(object->GetTransform(), 2.0f, 0.2f);
        headless->RunFor(0.25);
        EXPECT_EQ(object->GetTransform().LocalPosition().x, 2.0f) << run;
    }
}

} // namespace
