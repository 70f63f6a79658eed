// The shared dialog effects on a headless canvas: the chip shower's chips, their path, fade, growth and
// end, a shower that starts on the counter, and the pulse with the stake check in front of it.
#include "UI/Effect.h"

#include "Data/Prefs.h"
#include "Engine2D/Random.h"
#include "Engine2D/Ui/Image.h"
#include "support/DialogTestScene.h"

#include <gtest/gtest.h>

namespace {

using Engine2D::Vector2;

// Checks the chip shower and the pulse by sampling positions, scales and alphas while the headless
// clock runs. The fixture places a counter and a target on the canvas; a shower sends chips from
// the target to the counter, and a pulse scales the target itself. Chips are found again by name
// among the canvas's children, and weak references tell when one has gone. The random source is
// seeded, so a run repeats exactly.
class EffectTest : public testing::Test {
protected:
    EffectTest() {
        Engine2D::Random::Shared().Seed(11);
        counter = scene.ui.AddImage("Counter", {-150.0F, 400.0F}, {120.0F, 50.0F})->GetGameObject();
        target = scene.ui.AddImage("Target", {100.0F, -200.0F}, {200.0F, 80.0F})->GetGameObject();
    }

    std::vector<Engine2D::GameObject*> Chips() const {
        std::vector<Engine2D::GameObject*> chips;
        for (Engine2D::Transform* child : scene.ui.canvas->GetTransform()->Children()) {
            // A destroyed chip can stay among the children until the frame ends, so those already
            // on their way out are left out.
            if (child->GetGameObject()->Name() == Effect::CHIP_NAME &&
                !child->GetGameObject()->IsDestroying()) {
                chips.push_back(child->GetGameObject());
            }
        }
        return chips;
    }
    static Vector2 Where(Engine2D::GameObject* chip) { return chip->GetTransform().LocalPosition().XY(); }
    static float Alpha(Engine2D::GameObject* chip) { return chip->GetComponent<Engine2D::Image>()->alpha(); }
    void RunFor(double seconds) { scene.Headless().RunFor(seconds); }

    TestSupport::DialogTestScene scene;
    Engine2D::GameObject* counter = nullptr;
    Engine2D::GameObject* target = nullptr;
};

TEST_F(EffectTest, EightInvisibleChipsTheCounterSizeStartOnTheTarget) {
    Effect::CollectEffect(*counter, *scene.ui.canvas, *target);
    const auto chips = Chips();
    ASSERT_EQ(chips.size(), 8u);
    for (auto* chip : chips) {
        EXPECT_EQ(Engine2D::RectTransform::Of(*chip).rect().Size(), Vector2(120.0F, 50.0F));
        EXPECT_EQ(chip->GetComponent<Engine2D::Image>()->sprite(), Effect::CHIP_PICTURE);
        EXPECT_TRUE(chip->GetComponent<Engine2D::Image>()->preserveAspect());
        EXPECT_EQ(Where(chip), Vector2(100.0F, -200.0F));
        EXPECT_EQ(chip->GetTransform().LocalScale().x, 0.0F);
        EXPECT_EQ(Alpha(chip), 0.0F);
    }
}

// Each flight lasts 0.6 s, so the first chip is gone at 0.62 s. The last one starts at 0.7 s and
// lands at 1.3 s: still there at 1.27 s, gone at 1.37 s.
TEST_F(EffectTest, EachChipBendsWithinOneUnitThenLandsOnTheCounterAndGoesAfterItsFlight) {
    Effect::CollectEffect(*counter, *scene.ui.canvas, *target);
    const auto chips = Chips();
    Engine2D::WeakRef<Engine2D::GameObject> first(chips.front());
    Engine2D::WeakRef<Engine2D::GameObject> last(chips.back());

    RunFor(0.22);
    // At 0.22 s the chip is still in its opening bend, fully grown and opaque, before the 0.35 s
    // straight flight begins.
    EXPECT_LE(Vector2::Distance(Where(first.Get()), {100.0F, -200.0F}), 1.0F + 1e-3F);
    EXPECT_FLOAT_EQ(first->GetTransform().LocalScale().x, 1.0F);
    EXPECT_FLOAT_EQ(Alpha(first.Get()), 1.0F);
    EXPECT_EQ(Where(last.Get()), Vector2(100.0F, -200.0F));

    // 0.02 s before landing: the last stretch of a 650-unit line flown in 0.35 s, already fading out.
    RunFor(0.36);
    // The line is 250 across and 600 up, hence 650 long. At an even speed the last 0.02 s of 0.35
    // s covers about 37 units, which is under the 45 allowed.
    EXPECT_LT(Vector2::Distance(Where(first.Get()), {-150.0F, 400.0F}), 45.0F);
    EXPECT_LT(Alpha(first.Get()), 1.0F);
    RunFor(0.04);
    EXPECT_FALSE(first);
    EXPECT_TRUE(last);
    // The last chip starts 0.7 s in and flies for 0.6 s.
    RunFor(0.65);
    EXPECT_TRUE(last);
    RunFor(0.1);
    EXPECT_FALSE(last);
    EXPECT_TRUE(Chips().empty());
}

TEST_F(EffectTest, ATargetOnTheCounterOnlyFadesAndGrowsInPlace) {
    // The counter serves as its own target, so the path has no length. A direction computed from
    // it without care would divide by zero and spoil the position.
    Effect::CollectEffect(*counter, *scene.ui.canvas, *counter);
    Engine2D::GameObject* chip = Chips().front();
    float peakAlpha = 0.0F;
    for (int frame = 0; frame < 30; ++frame) {
        scene.Headless().Step();
        EXPECT_EQ(Where(chip), Vector2(-150.0F, 400.0F));
        // The alpha rises and later falls again, so the highest value is kept rather than the
        // last.
        peakAlpha = std::max(peakAlpha, Alpha(chip));
    }
    EXPECT_FLOAT_EQ(peakAlpha, 1.0F);
    EXPECT_FLOAT_EQ(chip->GetTransform().LocalScale().x, 1.0F);
}

TEST_F(EffectTest, ThePulseReachesOnePointTwoThreeTimesAndSettlesAtOne) {
    Effect::DrawEffect(*target);
    int peaks = 0;
    bool rising = true;
    float previous = 1.0F;
    for (int frame = 0; frame < 70; ++frame) {
        // Seventy steps of 0.01 s cover 0.7 s, fine enough to catch each turn of the scale.
        scene.Headless().Step(0.01);
        const float scale = target->GetTransform().LocalScale().x;
        // A peak is the step where a rising scale first drops; the value before it is the top. The
        // samples may straddle the true top, hence the tolerance of 0.02.
        if (rising && scale < previous) {
            ++peaks;
            EXPECT_NEAR(previous, Effect::PULSE_SCALE, 0.02F);
        }
        // Equal values count as rising, so resting at 1 after the last pulse adds no peak.
        rising = scale >= previous;
        previous = scale;
    }
    EXPECT_EQ(peaks, 3);
    EXPECT_FLOAT_EQ(target->GetTransform().LocalScale().x, 1.0F);
}

struct StakeCase {
    std::int32_t chips;
    std::int32_t value;
    bool pulses;
};

// Takes the scene and target from the effect fixture and adds only the case parameter.
class EffectStakeTest : public EffectTest, public testing::WithParamInterface<StakeCase> {};

TEST_P(EffectStakeTest, PulsesOnlyWhenTheChipsCannotPayTheValue) {
    scene.store->SetInt(Prefs::user_chip, GetParam().chips);
    Effect::TextEffect(GetParam().value, *target);
    RunFor(0.1);
    // By 0.1 s a running pulse is above 1.1, while an untouched target is still at exactly 1.
    EXPECT_EQ(target->GetTransform().LocalScale().x > 1.1F, GetParam().pulses);
}

// The edge is strict: 100 chips pay a value of 100 without a pulse and fail at 101. Zero chips
// still pay a value of zero.
INSTANTIATE_TEST_SUITE_P(Stakes, EffectStakeTest,
                         testing::Values(StakeCase{100, 50, false}, StakeCase{100, 100, false},
                                         StakeCase{100, 101, true}, StakeCase{0, 0, false},
                                         StakeCase{0, 50, true}));

} // namespace
