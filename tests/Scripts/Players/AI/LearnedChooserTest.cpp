// The learned choice: greedy up to 18 tiles on the table, by record from 19, and the reward step.
#include "Players/AI/LearnedChooser.h"

#include "Players/AI/GreedyChooser.h"
#include "Players/AI/WaysToPlay.h"
#include "Players/Model/DominoModelOf.h"
#include "support/LineBuilder.h"
#include "support/SeededPosition.h"

#include <gtest/gtest.h>

namespace {

using namespace Dominoes::Rules;
using AI::ChosenWayToPlay;
using AI::LearnedChooser;
using TestSupport::FindSeededPosition;
using TestSupport::SeededPosition;

AI::WayList WaysOf(const SeededPosition& position) {
    return AI::WaysToPlay(position.hand, position.line, AI::PlacesToPlay(position.hand, position.line));
}

std::optional<ChosenWayToPlay> LastWay(const SeededPosition& position) {
    const auto ways = WaysOf(position);
    return ways.empty() ? std::nullopt : std::optional(ways.back());
}

// The greedy choice is not simply the last way here, so the two orderings can be told apart.
bool GreedyIsNotLast(const SeededPosition& position) {
    return AI::GreedyChooser{}.Choose(position.hand, position.line, position.line.Mode()) !=
           LastWay(position);
}

Model::PlayActionModel ActionOf(const SeededPosition& position, const ChosenWayToPlay& way) {
    return {Model::GameStatusModel::Of(position.line, position.hand),
            {Model::DominoModelOf(position.hand[way.chosenDomino]),
             Model::DominoModelOf(position.line.At(way.chosenPlace))}};
}

TEST(LearnedChooserTest, TheSpinnerCountsOnce) {
    auto line = TestSupport::Open(GameMode::Draw, 3, 3);
    EXPECT_EQ(LearnedChooser::TilesOnTable(line), 1);
    TestSupport::Lay(line, 3, 5, PositionInHistory::Left);
    TestSupport::Lay(line, 3, 1, PositionInHistory::Right);
    EXPECT_EQ(LearnedChooser::TilesOnTable(line), 3);
    EXPECT_EQ(LearnedChooser::TilesOnTable(TestSupport::Open(GameMode::Draw, 2, 5)), 1);
    EXPECT_EQ(LearnedChooser::TilesOnTable(Line(GameMode::Draw)), 0);
}

TEST(LearnedChooserTest, EighteenTilesStillGreedyNineteenByRecord) {
    const auto at18 = FindSeededPosition(GameMode::AllFives, 18, GreedyIsNotLast);
    const auto at19 = FindSeededPosition(GameMode::AllFives, 19, GreedyIsNotLast);
    ASSERT_TRUE(at18 && at19);
    LearnedChooser chooser;
    EXPECT_EQ(chooser.Choose(at18->hand, at18->line, GameMode::AllFives),
              AI::GreedyChooser{}.Choose(at18->hand, at18->line, GameMode::AllFives));
    EXPECT_TRUE(chooser.WinLoseDict().empty());
    // Nothing recorded yet: every way rates 0.5 and the last one is played, and recorded.
    const auto chosen = chooser.Choose(at19->hand, at19->line, GameMode::AllFives);
    EXPECT_EQ(chosen, LastWay(*at19));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chooser.RecordOf(ActionOf(*at19, *chosen)), (Model::WinLoseStatusModel{1, 1}));
    EXPECT_EQ(chooser.PendingMoves(), 1U);
}

// Two ways at a late Draw position whose moves differ as models, so their records are apart.
bool HasTwoMoves(const SeededPosition& position) {
    const auto ways = WaysOf(position);
    for (const auto& way : ways) {
        if (!(ActionOf(position, way) == ActionOf(position, ways.back()))) {
            return true;
        }
    }
    return false;
}

TEST(LearnedChooserTest, ARecordedLossSteersAwayAndARecordedWinBack) {
    const auto position = FindSeededPosition(GameMode::Draw, 20, HasTwoMoves);
    ASSERT_TRUE(position);
    LearnedChooser chooser;
    const auto first = chooser.Choose(position->hand, position->line, GameMode::Draw);
    ASSERT_TRUE(first);
    // The opponent gained 5 meanwhile: a loss for the move.
    chooser.RewardStep(0, 5);
    EXPECT_EQ(chooser.RecordOf(ActionOf(*position, *first)), (Model::WinLoseStatusModel{1, 2}));

    // The same position reached afresh finds the record by contents.
    const SeededPosition again{position->line, position->hand};
    const auto second = chooser.Choose(again.hand, again.line, GameMode::Draw);
    ASSERT_TRUE(second);
    EXPECT_FALSE(ActionOf(again, *second) == ActionOf(again, *first));
    // Neither seat gained since the last step: a win.
    chooser.RewardStep(0, 5);
    EXPECT_EQ(chooser.RecordOf(ActionOf(again, *second)), (Model::WinLoseStatusModel{2, 1}));
    EXPECT_EQ(chooser.Choose(again.hand, again.line, GameMode::Draw), second);
}

struct RewardCase {
    const char* name;
    std::int32_t myBefore, opponentBefore;
    std::int32_t myNow, opponentNow;
    Model::WinLoseStatusModel expected;
};

class RewardStepTest : public ::testing::TestWithParam<RewardCase> {};

TEST_P(RewardStepTest, RewardsEveryPendingAppearanceOnce) {
    const auto& c = GetParam();
    const auto position = FindSeededPosition(GameMode::Block, 19,
                                             [](const SeededPosition& p) { return LastWay(p).has_value(); });
    ASSERT_TRUE(position);
    LearnedChooser chooser;
    chooser.RewardStep(c.myBefore, c.opponentBefore);
    // The same move made twice appears twice among the pending moves.
    const auto chosen = chooser.Choose(position->hand, position->line, GameMode::Block);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chooser.Choose(position->hand, position->line, GameMode::Block), chosen);
    EXPECT_EQ(chooser.PendingMoves(), 2U);
    chooser.RewardStep(c.myNow, c.opponentNow);
    EXPECT_EQ(chooser.RecordOf(ActionOf(*position, *chosen)), c.expected);
    EXPECT_EQ(chooser.PendingMoves(), 0U);
    EXPECT_EQ(chooser.myScore, c.myNow);
    EXPECT_EQ(chooser.opponentScore, c.opponentNow);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RewardStepTest,
    ::testing::Values(
        // Outside All Fives points come only at the end of a hand: the next draw or deal sees 0 and 0.
        RewardCase{"NoPointsEitherSideIsAWin", 0, 0, 0, 0, {3, 1}},
        RewardCase{"OpponentGainedFiveIsALoss", 0, 0, 0, 5, {1, 3}},
        RewardCase{"KeepingLevelIsAWin", 5, 5, 15, 15, {3, 1}},
        RewardCase{"GainingMoreIsAWin", 0, 0, 10, 5, {3, 1}},
        RewardCase{"FallingBehindByLessIsStillALoss", 0, 0, 5, 10, {1, 3}},
        // A new hand reset a score that was above 0: the moves are dropped unrewarded.
        RewardCase{"OwnScoreResetDrops", 10, 0, 0, 0, {1, 1}},
        RewardCase{"OpponentScoreResetDrops", 0, 15, 5, 0, {1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
