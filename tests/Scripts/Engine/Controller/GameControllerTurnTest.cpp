// The turn cycle at the table: the human's draw board, Block passes, the greedy seat's think delay and
// choice, and automatic play when the turn bar runs out.
#include "support/MatchTable.h"

#include <gtest/gtest.h>

namespace {

using Dominoes::Rules::GameMode;
using TestSupport::MatchTable;

// The bot opens with [6|6]; the human holds no six and three tiles stay in the stock: [4|6], [5|5], [5|6].
struct LuckyBoard : ::testing::Test {
    // Google Test's ASSERT macros cannot be used in a constructor, so the result of this wait goes
    // unchecked. If the board never opens within the three seconds, it is the size checks in the
    // tests that fail.
    LuckyBoard() {
        table.dialogs.goOn = false;
        table.Begin();
        table.Rig({{0, 1}, {2, 3}}, {{1, 1}, {6, 6}}, 3, 1);
        table.RunUntil([&] { return !table.human->luckyDominoControllers().empty(); }, 3.0);
    }
    // Searches the board as it stands at the moment of the call and gives nullptr for a tile that
    // is not on it. A clicked tile leaves the board, so look a tile up before clicking it and keep
    // the pointer if it is needed afterwards.
    DominoController* BoardTile(std::pair<int, int> values) {
        for (auto* tile : table.human->luckyDominoControllers()) {
            if (DominoController::Values(tile->upperValue, tile->lowerValue) ==
                DominoController::Values(values.first, values.second)) {
                return tile;
            }
        }
        return nullptr;
    }
    MatchTable table{GameMode::AllFives};
};

TEST_F(LuckyBoard, ShowsTheLastThreeTilesInTheUpperRowAndPausesTheTimer) {
    // One tile on the line means that only the bot's opening [6|6] lies there, so the human has
    // not moved yet.
    ASSERT_EQ(table.history->horizontalDominoes().size(), 1U);
    const auto& board = table.human->luckyDominoControllers();
    ASSERT_EQ(board.size(), 3U);
    for (std::size_t i = 0; i < board.size(); ++i) {
        const auto position = board[i]->GetTransform()->LocalPosition();
        // The tiles run from left to right in steps of 1.1: x is -3.3, -2.2 and -1.1 for the three
        // indices, all at the same height.
        EXPECT_FLOAT_EQ(position.x, 1.1F * static_cast<float>(i) - 3.3F);
        EXPECT_FLOAT_EQ(position.y, 1.15F);
        EXPECT_FALSE(board[i]->isObservableByAll());
    }
    EXPECT_TRUE(table.HumanPanel().Showed("notify_user_no_move_and_draw_domino"));
    EXPECT_TRUE(table.HumanPanel().pauseTimer);
    // The three remaining tiles are out on the board, so the stock must not offer them to anyone
    // else while the human picks.
    EXPECT_FALSE(table.tiles->IsDrawable());
}

// Neither value of [5|5] matches the open six, so the board stays open and the timer stays paused.
// [5|6] fits, which ends the picking. Both picked tiles go to the hand, the miss as well as the
// hit.
TEST_F(LuckyBoard, AMissGreysTheTileAndAHitClosesTheBoardGivingBackTheRest) {
    auto* miss = BoardTile({5, 5});
    table.human->LuckyBoardDominoOnClick(miss);
    EXPECT_TRUE(miss->isTurnGray);
    EXPECT_TRUE(miss->isObservableByAll());
    EXPECT_EQ(table.human->luckyDominoControllers().size(), 2U);
    EXPECT_TRUE(table.HumanPanel().pauseTimer);

    // A tile that is not on the board is ignored.
    table.human->LuckyBoardDominoOnClick(table.human->dominoControllers().front());
    // Two rigged tiles plus the missed [5|5] make three. Clicking a tile that is already in the
    // hand must not add it again.
    EXPECT_EQ(table.human->dominoControllers().size(), 3U);

    // The hand grows from three to four with [5|6], and the one tile nobody picked returns to the
    // stock.
    table.human->LuckyBoardDominoOnClick(BoardTile({5, 6}));
    EXPECT_TRUE(table.human->luckyDominoControllers().empty());
    EXPECT_FALSE(table.HumanPanel().pauseTimer);
    EXPECT_EQ(table.human->dominoControllers().size(), 4U);
    EXPECT_EQ(table.tiles->GetStock().DrawableCount(), 1);
    // Drawing is the way to see which tile was given back: with one drawable tile left it has to
    // be [4|6].
    auto* drawn = table.tiles->DrawCard();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(DominoController::Values(drawn->upperValue, drawn->lowerValue), DominoController::Values(4, 6));
}

// The human's [0|1] does not fit the six and the stock is rigged to zero, so there is nothing to
// show on a draw board and the seat has to report itself blocked straight away.
TEST(TurnCycleTest, LastBoardTileWithoutAFitReportsTheHumanBlocked) {
    MatchTable table(GameMode::Draw);
    table.dialogs.goOn = false;
    table.Begin();
    table.Rig({{0, 1}}, {{1, 1}, {6, 6}}, 0, 1);
    ASSERT_TRUE(table.RunUntil([&] { return table.human->IsBlocked(); }, 3.0));
    EXPECT_TRUE(table.human->luckyDominoControllers().empty()) << "no empty board on an empty stock";
    EXPECT_TRUE(table.HumanPanel().Showed("notify_user_no_move_and_no_domino"));
}

// Block has no drawing, so the message that offers a draw must not appear and the hand must still
// hold its two tiles after the pass.
TEST(TurnCycleTest, InBlockAHumanWithoutAMovePassesAtOnce) {
    MatchTable table(GameMode::Block);
    table.dialogs.goOn = false;
    table.Begin();
    table.Rig({{0, 1}, {2, 3}}, {{1, 1}, {6, 6}}, -1, 1);
    ASSERT_TRUE(table.RunUntil([&] { return table.human->IsBlocked(); }, 3.0));
    EXPECT_TRUE(table.human->luckyDominoControllers().empty());
    EXPECT_FALSE(table.HumanPanel().Showed("notify_user_no_move_and_draw_domino"));
    EXPECT_TRUE(table.HumanPanel().Showed("notify_user_no_move_and_no_domino"));
    EXPECT_EQ(table.human->dominoControllers().size(), 2U);
}

// The bot's [2|3] cannot follow [6|6], so a second tile on the line can only have come from the
// stock. How many draws that takes is left open; the check just asks for fewer than the three
// tiles it began with.
TEST(TurnCycleTest, TheGreedySeatDrawsInDrawModeUntilATileFits) {
    MatchTable table(GameMode::Draw);
    table.dialogs.goOn = false;
    table.Begin();
    table.Rig({{6, 6}, {0, 1}}, {{2, 3}}, 3);
    table.PlayHuman({6, 6});
    ASSERT_TRUE(table.RunUntil([&] { return table.history->horizontalDominoes().size() == 2; }, 3.0));
    EXPECT_LT(table.tiles->GetStock().DrawableCount(), 3);
}

struct GreedyCase {
    GameMode mode;
    std::vector<std::pair<int, int>> hand;
    std::pair<int, int> played;
};

class GreedySeatTest : public ::testing::TestWithParam<GreedyCase> {};

// Opening a new game, where the human would have to lay his highest double, the greedy seat plays its own
// choice after a think delay of 1.1 to 2.5 s.
TEST_P(GreedySeatTest, OpensWithItsChoiceAfterTheThinkDelay) {
    const auto& c = GetParam();
    MatchTable table(c.mode);
    table.Begin();
    table.Rig({{0, 2}, {0, 3}}, c.hand, -1, 1, true);
    const double start = table.headless.Clock().Now();
    // The limit of 4 seconds lies above the longest accepted time of 3.0, so a seat that is
    // slightly late fails on the measured time below and not on the wait.
    ASSERT_TRUE(table.RunUntil([&] { return !table.history->GetLine().IsEmpty(); }, 4.0));
    const double thought = table.headless.Clock().Now() - start;
    EXPECT_GE(thought, 1.1);
    // The Draw and Play steps take a frame each, and an idle headless frame may last up to a quarter second.
    EXPECT_LE(thought, 2.5 + 2 * 0.25);
    const auto* laid = table.history->horizontalDominoes().front();
    // A negative leftValue or rightValue marks a tile that was laid upright, whose numbers are
    // then in upperValue and lowerValue. Reading both forms lets the check work for doubles and
    // for other tiles.
    EXPECT_EQ(DominoController::Values(laid->leftValue < 0 ? laid->upperValue : laid->leftValue,
                                       laid->rightValue < 0 ? laid->lowerValue : laid->rightValue),
              DominoController::Values(c.played.first, c.played.second));
    EXPECT_EQ(table.game->currentIndex(), 0) << "the turn passes on after the play";
}

// In AllFives [6|4] makes ten points, against five for [3|2] and none for [1|1]. From the same
// hand the Draw seat opens with [1|1], and in Block the seat passes over its double [5|5] for
// [1|2].
INSTANTIATE_TEST_SUITE_P(Openings, GreedySeatTest,
                         ::testing::Values(GreedyCase{GameMode::AllFives, {{6, 4}, {3, 2}, {1, 1}}, {6, 4}},
                                           GreedyCase{GameMode::Draw, {{6, 4}, {3, 2}, {1, 1}}, {1, 1}},
                                           GreedyCase{GameMode::Block, {{5, 5}, {1, 2}}, {1, 2}}));

TEST(TurnCycleTest, ARunOutTurnBarPlaysForTheHuman) {
    MatchTable table(GameMode::Draw);
    table.dialogs.goOn = false;
    table.Begin();
    table.Rig({{3, 3}, {0, 1}}, {{2, 3}, {4, 5}}, -1, 0, true);
    // Nothing may be laid after 29 seconds and a tile must be down after 30.5, so the turn bar has
    // to run out between those two moments.
    table.headless.RunFor(29.0);
    EXPECT_TRUE(table.history->GetLine().IsEmpty());
    table.headless.RunFor(1.5);
    ASSERT_FALSE(table.history->GetLine().IsEmpty());
    EXPECT_EQ(table.history->horizontalDominoes().front()->upperValue, 3)
        << "a new game opens with the double";
    EXPECT_FALSE(table.human->newGame());
}

} // namespace
