// Sequences: appended steps, joined tracks, intervals, callbacks at their moment, nesting and loops.
#include "Engine2D/Log.h"
#include "Engine2D/TweenManager.h"
#include "support/TweenedValue.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine2D::Ease;
using Engine2D::LoopType;
using Engine2D::Sequence;
using Engine2D::Tween;
using Engine2D::TweenManager;

using Box = TestSupport::TweenedValue;

class SequenceTest : public testing::Test {
protected:
    std::shared_ptr<Tween> Linear(Box& box, float end, float duration) {
        return box.Linear(manager, end, duration);
    }
    // Advances in whole frames until the clock reaches the given time, so that time has to be a
    // multiple of the frame or the run overshoots it. The clock only knows the frames run here: a
    // test that updates the manager directly leaves it behind.
    void RunTo(float time, float frame = 0.25f) {
        // Summed float frames can end a hair below the target; without the tolerance that would
        // cost one frame too many.
        while (clock < time - 1e-4f) {
            manager.Update(frame, frame);
            clock += frame;
        }
    }

    TweenManager manager;
    float clock = 0.0f;
};

TEST_F(SequenceTest, StepsIntervalAndJoinedTrackReachTheirValuesAtCheckpoints) {
    Box x;
    Box y{0.0f};
    Box alpha{1.0f};
    auto sequence = manager.CreateSequence();
    // x runs from 0 to 1 s, the gap lasts until 1.5 s, and y runs until 2.5 s. Join starts alpha
    // together with y, so it ends at 2.0 s. At 1.75 s, y is a quarter of the way to 4 and alpha is
    // halfway from 1 to 0.
    sequence->Append(Linear(x, 10.0f, 1.0f))
        .AppendInterval(0.5f)
        .Append(Linear(y, 4.0f, 1.0f))
        .Join(Linear(alpha, 0.0f, 0.5f));
    struct Checkpoint {
        float at, x, y, alpha;
    };
    const std::vector<Checkpoint> checkpoints = {
        {0.5f, 5.0f, 0.0f, 1.0f},   {1.0f, 10.0f, 0.0f, 1.0f}, {1.5f, 10.0f, 0.0f, 1.0f},
        {1.75f, 10.0f, 1.0f, 0.5f}, {2.0f, 10.0f, 2.0f, 0.0f}, {2.5f, 10.0f, 4.0f, 0.0f},
    };
    for (const auto& c : checkpoints) {
        RunTo(c.at);
        EXPECT_NEAR(x.value, c.x, 1e-5f) << c.at;
        EXPECT_NEAR(y.value, c.y, 1e-5f) << c.at;
        EXPECT_NEAR(alpha.value, c.alpha, 1e-5f) << c.at;
    }
    EXPECT_TRUE(sequence->IsComplete());
    // The manager drops a sequence once it is complete, and its steps don't stay behind as tweens
    // of their own.
    EXPECT_EQ(manager.ActiveCount(), 0U);
}

TEST_F(SequenceTest, CallbacksRunInOrderAndSeeTheStateAtTheirTimeWhateverTheFrameSize) {
    // The large frame covers the whole 2 s in one update, so the sequence has to stop at each
    // callback on the way rather than apply the final values first.
    for (const float frame : {0.1f, 10.0f}) {
        TweenManager local;
        Box x;
        std::vector<std::string> seen;
        auto first = local.To<float>(x.Getter(), x.Setter(), 1.0f, 1.0f);
        auto second = local.To<float>(x.Getter(), x.Setter(), 3.0f, 1.0f);
        auto sequence = local.CreateSequence();
        // InsertCallback comes last in the chain but runs at 0.5 s, before "middle". The text of x
        // shows the value each callback saw: 1 between the two steps, not yet 3.
        sequence->AppendCallback([&] { seen.push_back("start " + std::to_string(x.value)); })
            .Append(first)
            .AppendCallback([&] { seen.push_back("middle " + std::to_string(x.value)); })
            .Append(second)
            .InsertCallback(0.5f, [&] { seen.push_back("half"); });
        sequence->OnComplete([&] { seen.push_back("end " + std::to_string(x.value)); });
        // The cap keeps a sequence that never ends from hanging the test; the 2 s need about 20 of
        // the small frames.
        for (int i = 0; i < 30 && sequence->IsActive(); ++i) {
            local.Update(frame, frame);
        }
        EXPECT_EQ(seen,
                  (std::vector<std::string>{"start 0.000000", "half", "middle 1.000000", "end 3.000000"}))
            << frame;
    }
}

TEST_F(SequenceTest, NestedPulsePlaysThreeTimesAndEndsAtRest) {
    Box scale{1.0f};
    int pulses = 0;
    int done = 0;
    // The pulse is built on its own, not through the manager, because the outer sequence is what
    // plays it.
    auto pulse = std::make_shared<Sequence>();
    pulse->Append(Linear(scale, 1.2f, 0.1f)).Append(Linear(scale, 1.0f, 0.1f));
    // One pulse lasts 0.2 s, so three fill 0.6 s of the outer sequence before its callback runs.
    // At 0.45 s the third pulse is 0.05 s old and halfway up, at 1.1.
    pulse->SetLoops(3).OnStepComplete([&] { ++pulses; });
    auto outer = manager.CreateSequence();
    outer->Append(pulse).AppendCallback([&] { ++done; });
    const std::vector<std::pair<float, float>> checkpoints = {{0.1f, 1.2f},  {0.2f, 1.0f}, {0.3f, 1.2f},
                                                              {0.45f, 1.1f}, {0.5f, 1.2f}, {0.6f, 1.0f}};
    for (const auto& [at, expected] : checkpoints) {
        RunTo(at, 0.05f);
        EXPECT_NEAR(scale.value, expected, 1e-4f) << at;
    }
    EXPECT_EQ(pulses, 3);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(outer->IsComplete());
}

TEST_F(SequenceTest, LoopedSequenceRewindsOrMirrorsItsSteps) {
    struct Case {
        LoopType type;
        // x a quarter of a second into the second loop, and at the end
        float midSecondLoop, end;
    };
    for (const auto& c : {Case{LoopType::Restart, 1.0f, 4.0f}, Case{LoopType::Yoyo, 3.0f, 0.0f}}) {
        TweenManager local;
        Box x;
        auto sequence = local.CreateSequence();
        sequence->Append(x.Linear(local, 2.0f, 0.5f)).Append(x.Linear(local, 4.0f, 0.5f));
        sequence->SetLoops(2, c.type);
        // Five frames make 1.25 s. Restart has put x back to 0 and is halfway through the first
        // step, at 1. Yoyo is coming back from 4 and is halfway through the second step, at 3.
        for (int i = 0; i < 5; ++i) {
            local.Update(0.25f, 0.25f);
        }
        EXPECT_NEAR(x.value, c.midSecondLoop, 1e-5f) << static_cast<int>(c.type);
        local.Update(0.75f, 0.75f);
        EXPECT_EQ(x.value, c.end);
        EXPECT_TRUE(sequence->IsComplete());
    }
}

TEST_F(SequenceTest, PlayedBackwardsRunsItsTimelineFromTheEndCallbacksIncluded) {
    Box x;
    std::vector<std::string> fired;
    auto sequence = manager.CreateSequence();
    sequence->AppendCallback([&] { fired.push_back("start"); })
        .Append(Linear(x, 10.0f, 1.0f))
        .AppendCallback([&] { fired.push_back("end"); })
        .InsertCallback(0.5f, [&] { fired.push_back("half"); });
    // Set before the first update, this makes the sequence begin at its 1 s mark. The "end"
    // callback sits there and fires first, and after 0.25 s x is at the 0.75 mark, 7.5.
    sequence->SetBackwards(true);
    RunTo(0.25f);
    EXPECT_EQ(fired, std::vector<std::string>{"end"});
    EXPECT_NEAR(x.value, 7.5f, 1e-5f);
    RunTo(1.0f);
    EXPECT_EQ(x.value, 0.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"end", "half", "start"}));
}

TEST_F(SequenceTest, AStepKillingItsSequenceStopsTheStepsAfterIt) {
    Box first;
    Box second;
    auto sequence = manager.CreateSequence();
    auto killer = Linear(first, 1.0f, 0.5f);
    killer->OnComplete([&] { sequence->Kill(); });
    sequence->Append(killer).Join(Linear(second, 1.0f, 1.0f));
    // One frame reaches the end of the killer. The joined step would be at 0.5 by now, but the
    // kill comes before its turn, so it stays at 0.
    RunTo(0.5f, 0.5f);
    EXPECT_EQ(first.value, 1.0f);
    EXPECT_EQ(second.value, 0.0f);
    EXPECT_FALSE(sequence->IsActive());
    EXPECT_EQ(manager.ActiveCount(), 0U);
}

TEST_F(SequenceTest, RefusesWhatItCannotHold) {
    Box x;
    auto sequence = manager.CreateSequence();
    // A step without an end would leave no time at which the next step could start.
    auto endless = x.Detached(1.0f, 1.0f);
    endless->SetLoops(Tween::INFINITE_LOOPS);
    EXPECT_THROW(sequence->Append(endless), std::invalid_argument);
    EXPECT_THROW(sequence->Append(nullptr), std::invalid_argument);
    auto step = x.Detached(1.0f, 1.0f);
    sequence->Append(step);
    // The step already belongs to the first sequence, and two sequences can't both advance it.
    EXPECT_THROW(manager.CreateSequence()->Join(step), std::invalid_argument);

    Engine2D::ScopedLogCapture log;
    // This first update starts the sequence and fixes its steps; the later Append is only logged
    // and otherwise ignored.
    manager.Update(0.1f, 0.1f);
    sequence->Append(x.Detached(5.0f, 1.0f));
    EXPECT_EQ(log->Count(Engine2D::LogLevel::Warning, "already started"), 1U);
    // At 2.1 s a second step of 1 s would have finished and left x at 5, so 1 shows it was never
    // added.
    manager.Update(2.0f, 2.0f);
    EXPECT_EQ(x.value, 1.0f);
}

} // namespace
