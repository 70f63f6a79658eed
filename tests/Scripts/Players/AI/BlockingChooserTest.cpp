// The blocking choice: what the opponent is taken to lack, when a move blocks, the tie-break and the opening.
#include "Players/AI/BlockingChooser.h"

#include "Players/AI/GreedyChooser.h"
#include "support/HandOf.h"
#include "support/LineBuilder.h"

#include <gtest/gtest.h>

namespace {

using namespace Dominoes::Rules;
using AI::BlockingChooser;
using AI::ChosenWayToPlay;
using TestSupport::HandOf;
using TestSupport::Lay;
using TestSupport::Open;
using enum PositionInHistory;

BlockingChooser::NumberSet Numbers(std::initializer_list<int> values) {
    BlockingChooser::NumberSet set = 0;
    for (const auto v : values) {
        set = static_cast<BlockingChooser::NumberSet>(set | (1U << v));
    }
    return set;
}

// The seat chose [4|5] on [3|4] and took its snapshot (opponent holding 7); after its tile went down the
// opponent answered on the left with [1|3]: ends 1 and 5, and the 5 went unanswered.
class BlockingAfterOpponentPlayed : public ::testing::Test {
protected:
    BlockingAfterOpponentPlayed() : line(Open(mode, 3, 4)) {
        chooser.UpdateOpponentData(line, 7);
        Lay(line, 4, 5, Right);
        Lay(line, 1, 3, Left);
    }
    GameMode mode = GameMode::Draw;
    Line line;
    BlockingChooser chooser;
};

TEST_F(BlockingAfterOpponentPlayed, TheUnansweredEndIsTakenAsMissing) {
    EXPECT_EQ(chooser.GetOpponentMissingNumber(line), Numbers({5}));
    EXPECT_TRUE(chooser.CanPlayDominoBlockOpponent(Tile::Upright(1, 5), line.EndTile(Left), line, 7));
    EXPECT_FALSE(chooser.CanPlayDominoBlockOpponent(Tile::Upright(1, 5), line.EndTile(Right), line, 7));
    EXPECT_FALSE(chooser.CanPlayDominoBlockOpponent(Tile::Upright(1, 5), NoTile, line, 7));
}

TEST_F(BlockingAfterOpponentPlayed, AZeroScoreBlockingWayListedFirstBeatsTheLaterOne) {
    const auto hand = HandOf({{1, 5}, {5, 2}});
    EXPECT_EQ(AI::GreedyChooser{}.Choose(hand, line, mode), (ChosenWayToPlay{1, line.EndTile(Right)}));
    EXPECT_EQ(chooser.Choose(hand, line, mode, 7), (ChosenWayToPlay{0, line.EndTile(Left)}));
    // Having drawn more than it laid says the same.
    EXPECT_EQ(chooser.Choose(hand, line, mode, 9), (ChosenWayToPlay{0, line.EndTile(Left)}));
}

TEST_F(BlockingAfterOpponentPlayed, AnOpponentThatLaidWithoutDrawingTellsNothing) {
    const auto hand = HandOf({{1, 5}, {5, 2}});
    EXPECT_FALSE(chooser.CanPlayDominoBlockOpponent(hand[0], line.EndTile(Left), line, 6));
    EXPECT_EQ(chooser.Choose(hand, line, mode, 6), AI::GreedyChooser{}.Choose(hand, line, mode));
}

TEST_F(BlockingAfterOpponentPlayed, AHigherScoreBeatsABlockingWay) {
    // [5|4] on the right makes 1 + 4 = 5; the blocking [5|5] crosswise there makes 1 + 10 = 11.
    const auto hand = HandOf({{5, 4}, {5, 5}});
    EXPECT_EQ(chooser.Choose(hand, line, GameMode::AllFives, 7), (ChosenWayToPlay{0, line.EndTile(Right)}));
    // With every score 0 the blocking double wins again.
    EXPECT_EQ(chooser.Choose(hand, line, GameMode::Draw, 7), (ChosenWayToPlay{1, line.EndTile(Right)}));
}

// Lines of All Fives around the spinner [3|3], each with its snapshot taken at some stage.
struct MissingCase {
    const char* name;
    int snapshotAfter; // tiles laid (after the opening) when the snapshot is taken
    int laid;          // tiles laid in all
    BlockingChooser::NumberSet expected;
};

// Laid in order: [5|3] left, [3|6] right, [3|2] up, [3|1] down, [6|4] right, [2|5] left, [2|0] up.
// Ends after 2 tiles: left 5, right 6, the bare spinner 3 up and down; then up 2, down 1, right 4, left 2.
void LayStage(Line& line, int stage) {
    struct Stage {
        int a, b;
        PositionInHistory end;
    };
    static constexpr Stage stages[] = {{5, 3, Left},  {3, 6, Right}, {3, 2, Upper}, {3, 1, Lower},
                                       {6, 4, Right}, {2, 5, Left},  {2, 0, Upper}};
    const auto& s = stages[stage];
    Lay(line, s.a, s.b, s.end);
}

class MissingNumberTest : public ::testing::TestWithParam<MissingCase> {};

TEST_P(MissingNumberTest, ComparesTheEndTilesWithTheSnapshot) {
    const auto& c = GetParam();
    auto line = Open(GameMode::AllFives, 3, 3);
    BlockingChooser chooser;
    for (int stage = 0; stage < c.laid; ++stage) {
        if (stage == c.snapshotAfter) {
            chooser.UpdateOpponentData(line, 5);
        }
        LayStage(line, stage);
    }
    if (c.snapshotAfter == c.laid) {
        chooser.UpdateOpponentData(line, 5);
    }
    EXPECT_EQ(chooser.GetOpponentMissingNumber(line), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MissingNumberTest,
                         ::testing::Values(
                             // A new left tile: the right end's number and both arm ends.
                             MissingCase{"LeftChangedGivesRightAndArms", 5, 6, Numbers({4, 2, 1})},
                             // A new right tile: the left end's number and both arm ends.
                             MissingCase{"RightChangedGivesLeftAndArms", 4, 5, Numbers({5, 2, 1})},
                             // Only the top changed: left, right and bottom.
                             MissingCase{"TopChangedGivesLeftRightAndBottom", 2, 3, Numbers({5, 6, 3})},
                             // Only the bottom changed: left, right and top.
                             MissingCase{"BottomChangedGivesLeftRightAndTop", 3, 4, Numbers({5, 6, 2})},
                             // Nothing changed and the arm is the spinner alone: nothing is known.
                             MissingCase{"NothingChangedOnABareSpinner", 2, 2, 0},
                             // Nothing changed with tiles on the arm: the top is read against the remembered
                             // bottom, so the left, right and top numbers count as missing.
                             MissingCase{"NothingChangedWithAnArmReadsTopAgainstBottom", 4, 4,
                                         Numbers({5, 6, 2})}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BlockingChooserTest, NothingIsMissingOnAnEmptyLineOrWithoutChangeOnTheMainLine) {
    BlockingChooser chooser;
    const Line empty(GameMode::Draw);
    chooser.UpdateOpponentData(empty, 7);
    EXPECT_EQ(chooser.GetOpponentMissingNumber(empty), 0);
    EXPECT_EQ(chooser.lastUpper, NoTile);
    auto line = Open(GameMode::Draw, 2, 4);
    chooser.UpdateOpponentData(line, 7);
    EXPECT_EQ(chooser.GetOpponentMissingNumber(line), 0);
}

struct OpeningCase {
    const char* name;
    std::vector<Tile> hand;
    std::optional<ChosenWayToPlay> expected;
};

class OpeningTest : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(OpeningTest, OpensWithTheHighestDoubleElseTheFirstTile) {
    EXPECT_EQ(BlockingChooser::ChooseOpening(GetParam().hand), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, OpeningTest,
                         ::testing::Values(
                             // [6|4] would score 10 in All Fives; the double [3|3] opens all the same.
                             OpeningCase{"HighestDoubleEvenWhenAnotherScoresMore",
                                         HandOf({{6, 4}, {1, 1}, {3, 3}}), ChosenWayToPlay{2, NoTile}},
                             OpeningCase{"FirstTileWithoutADouble", HandOf({{6, 4}, {3, 2}}),
                                         ChosenWayToPlay{0, NoTile}},
                             OpeningCase{"DoubleBlank", HandOf({{6, 4}, {0, 0}}), ChosenWayToPlay{1, NoTile}},
                             OpeningCase{"EmptyHand", {}, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
