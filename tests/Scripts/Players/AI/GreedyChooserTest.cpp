// The greedy choice and what every computer seat shares: ways in candidate order, scores on a scratch line.
#include "Players/AI/GreedyChooser.h"

#include "Engine/Rules/Scoring.h"
#include "Players/AI/WaysToPlay.h"
#include "support/HandOf.h"
#include "support/LineBuilder.h"

#include <gtest/gtest.h>

namespace {

using namespace Dominoes::Rules;
using AI::ChosenWayToPlay;
using TestSupport::HandOf;
using TestSupport::Lay;
using TestSupport::Open;

std::vector<std::int32_t> ScoresOf(const std::vector<Tile>& hand, const Line& line) {
    std::vector<std::int32_t> scores;
    for (const auto& way : AI::WaysToPlay(hand, line, AI::PlacesToPlay(hand, line))) {
        scores.push_back(AI::GetScoreOfChosenWay(hand[way.chosenDomino], way.chosenPlace, line));
    }
    return scores;
}

TEST(GreedyChooserTest, AllFivesPlaysTheWayThatMakesTen) {
    const auto line = Open(GameMode::AllFives, 1, 4);
    const auto hand = HandOf({{1, 6}, {4, 2}});
    // The lone tile is a candidate twice: [1|6] fits its left end each time, [4|2] its right end.
    EXPECT_EQ(ScoresOf(hand, line), (std::vector<std::int32_t>{10, 10, 0, 0}));
    const auto chosen = AI::GreedyChooser{}.Choose(hand, line, GameMode::AllFives);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->chosenDomino, 0);
    EXPECT_TRUE(line.IsLeftMostDomino(chosen->chosenPlace));
}

TEST(GreedyChooserTest, OpeningScoresTheTilesOwnPipsAndIgnoresTheHighestDouble) {
    const Line line(GameMode::AllFives);
    const auto hand = HandOf({{6, 4}, {3, 2}, {1, 1}});
    EXPECT_EQ(ScoresOf(hand, line), (std::vector<std::int32_t>{10, 5, 0}));
    EXPECT_EQ(AI::GreedyChooser{}.Choose(hand, line, GameMode::AllFives), (ChosenWayToPlay{0, NoTile}));
}

TEST(GreedyChooserTest, OutsideAllFivesTheLastWayInCandidateOrderIsPlayed) {
    auto line = Open(GameMode::Draw, 2, 5);
    Lay(line, 5, 2, PositionInHistory::Right);
    const auto hand = HandOf({{1, 2}, {2, 3}});
    const auto left = line.EndTile(PositionInHistory::Left);
    const auto right = line.EndTile(PositionInHistory::Right);
    const auto ways = AI::WaysToPlay(hand, line, AI::PlacesToPlay(hand, line));
    const std::vector<ChosenWayToPlay> listed(ways.begin(), ways.end());
    EXPECT_EQ(listed, (std::vector<ChosenWayToPlay>{{0, left}, {0, right}, {1, left}, {1, right}}));
    EXPECT_EQ(ScoresOf(hand, line), (std::vector<std::int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(AI::GreedyChooser{}.Choose(hand, line, GameMode::Draw), (ChosenWayToPlay{1, right}));
}

TEST(GreedyChooserTest, EqualHighestScoresGoToTheLaterWayButNotToALowerOne) {
    // Ends 2 and 5: [2|0] on the left makes 0 + 5, [5|3] on the right 2 + 3, [5|1] on the right 2 + 1.
    auto line = Open(GameMode::AllFives, 2, 3);
    Lay(line, 3, 5, PositionInHistory::Right);
    const auto hand = HandOf({{2, 0}, {5, 3}, {5, 1}});
    EXPECT_EQ(ScoresOf(hand, line), (std::vector<std::int32_t>{5, 5, 0}));
    EXPECT_EQ(AI::GreedyChooser{}.Choose(hand, line, GameMode::AllFives),
              (ChosenWayToPlay{1, line.EndTile(PositionInHistory::Right)}));
}

TEST(GreedyChooserTest, NoFittingTileGivesNoWay) {
    const auto line = Open(GameMode::AllFives, 1, 4);
    EXPECT_FALSE(AI::GreedyChooser{}.Choose(HandOf({{2, 3}, {6, 6}}), line, GameMode::AllFives));
    EXPECT_FALSE(AI::GreedyChooser{}.Choose({}, line, GameMode::AllFives));
}

TEST(GreedyChooserTest, ScoringLooksAheadWithoutChangingTheRealLine) {
    auto line = Open(GameMode::AllFives, 3, 3);
    Lay(line, 3, 5, PositionInHistory::Left);
    const auto before = line;
    const auto hand = HandOf({{3, 2}, {5, 5}, {3, 4}});
    const auto chosen = AI::GreedyChooser{}.Choose(hand, line, GameMode::AllFives);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(line.TileCount(), before.TileCount());
    EXPECT_EQ(line.Horizontal(), before.Horizontal());
    EXPECT_EQ(line.Vertical(), before.Vertical());
    EXPECT_EQ(AllFivesCount(line), AllFivesCount(before));
}

TEST(GreedyChooserTest, TheSpinnersArmsCountAndAreOfferedOnlyInAllFives) {
    // The spinner [3|3] flanked by [5|3] and [3|6]: ends 5 and 6, the arms still bare.
    auto line = Open(GameMode::AllFives, 3, 3);
    Lay(line, 5, 3, PositionInHistory::Left);
    Lay(line, 3, 6, PositionInHistory::Right);
    const auto hand = HandOf({{3, 4}});
    // The bare spinner is both arm ends, each a candidate twice; up or down, [3|4] shows 4: 5 + 6 + 4.
    const auto chosen = AI::GreedyChooser{}.Choose(hand, line, GameMode::AllFives);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->chosenPlace, line.Spinner());
    EXPECT_EQ(ScoresOf(hand, line), (std::vector<std::int32_t>{15, 15, 15, 15}));
    // The match's mode rules, whatever mode the line was built in.
    EXPECT_FALSE(AI::GreedyChooser{}.Choose(hand, line, GameMode::Draw));
}

} // namespace
