// The blocking seat at a table: its tie-break by what the watched seat lacks, the draw decision per mode
// with the slow draw and its notice, and the opening double at once.
#include "Players/AI/BlockingGreedyAIController.h"

#include "Engine2D/Random.h"
#include "support/OpponentSeat.h"

#include <gtest/gtest.h>

namespace {

using AI::BlockingGreedyAIController;
using Dominoes::Rules::GameMode;
using TestSupport::SeatTable;

constexpr const char* drawNotice = "notify_bot_stuck_and_draw_domino";

struct BlockingTable {
    explicit BlockingTable(GameMode mode) : table(mode) {
        bot = TestSupport::SeatOfKind<BlockingGreedyAIController>(table, 1);
        bot->random = &random;
        table.SeatEveryone();
        table.turn = 1;
        for (int i = 0; i < 3; ++i) {
            table.Give(*table.seats[0], 0, i);
        }
    }
    // Runs frames until the seat has answered its turn or `seconds` have passed; the seconds it took.
    double RunTurn(double seconds = 10.0) {
        const double start = table.clock;
        while (table.plays.empty() && table.blockedReports.empty() && table.clock - start < seconds) {
            TestSupport::Frame(table);
        }
        return table.clock - start;
    }
    // The played tile's values, smaller first, however it was turned.
    std::pair<int, int> Played() const {
        const auto* tile = table.plays.at(0).domino;
        return std::minmax(tile->GetTile().FirstValue(), tile->GetTile().SecondValue());
    }
    bool Noticed(const std::string& key) {
        const auto& notices = table.DisplayAt(PlayerController::SitPosition::Bottom).notices;
        return std::any_of(notices.begin(), notices.end(), [&](const auto& n) { return n.key == key; });
    }

    Engine2D::Random random{3};
    SeatTable table;
    BlockingGreedyAIController* bot = nullptr;
};

struct TieCase {
    GameMode mode;
    std::vector<std::pair<int, int>> hand;
    // The watched seat lays its tile without having drawn one since the snapshot.
    bool opponentLaidWithoutDrawing;
    std::pair<int, int> played;
};

class BlockingTieBreakTest : public ::testing::TestWithParam<TieCase> {};

// The watched seat answered the empty line by laying [2|5]; its hand is as large as at the last snapshot,
// so it is taken to lack the 5 it did not cover. [5|5] leaves a 5 open, [2|3] and [0|2] a 3 and a 0.
TEST_P(BlockingTieBreakTest, PrefersLeavingAMissingNumberOnlyAmongEqualScores) {
    const auto& c = GetParam();
    BlockingTable t(c.mode);
    for (const auto& [a, b] : c.hand) {
        t.table.Give(*t.bot, a, b);
    }
    t.bot->UpdateOpponentData();
    auto* first = t.table.Open(2, 5);
    if (c.opponentLaidWithoutDrawing) {
        t.table.seats[0]->LetGo(t.table.seats[0]->dominoControllers().back());
    }
    t.bot->StartTurn(false, false);
    t.RunTurn();
    ASSERT_EQ(t.table.plays.size(), 1U);
    EXPECT_EQ(t.Played(), c.played);
    EXPECT_EQ(t.bot->snapshot.lastRight, t.table.history->IndexOf(first))
        << "the snapshot at the seat's own play leaves out its tile";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, BlockingTieBreakTest,
    ::testing::Values(TieCase{GameMode::Draw, {{5, 5}, {2, 3}}, false, {5, 5}},
                      TieCase{GameMode::Draw, {{5, 5}, {2, 3}}, true, {2, 3}},
                      TieCase{GameMode::Block, {{5, 5}, {2, 3}}, false, {5, 5}},
                      // [0|2] at the left makes 0 + 5 = 5; the blocking [5|5] makes 2 + 10 = 12, no points.
                      TieCase{GameMode::AllFives, {{0, 2}, {5, 5}}, false, {0, 2}}));

TEST(BlockingGreedyAIControllerTest, MissingNumbersAreWhatTheOpponentLeftUnanswered) {
    BlockingTable t(GameMode::Draw);
    EXPECT_EQ(t.bot->GetOpponentMissingNumber(), 0) << "nothing is known on an empty line";
    t.bot->UpdateOpponentData();
    auto* first = t.table.Open(2, 5);
    EXPECT_EQ(t.bot->GetOpponentMissingNumber(), 1 << 5);
    auto* four = t.table.Give(*t.bot, 4, 5);
    auto* six = t.table.Give(*t.bot, 6, 2);
    EXPECT_TRUE(t.bot->CanPlayDominoBlockOpponent(*t.table.Give(*t.bot, 5, 5), first));
    EXPECT_FALSE(t.bot->CanPlayDominoBlockOpponent(*four, first));
    EXPECT_FALSE(t.bot->CanPlayDominoBlockOpponent(*six, nullptr)) << "an opening tile never blocks";
    t.bot->UpdateOpponentData();
    t.table.Lay(5, 3, first);
    EXPECT_EQ(t.bot->GetOpponentMissingNumber(), 1 << 2) << "the right end moved: the left one was refused";
}

struct StuckCase {
    GameMode mode;
    bool notice;
    // From the end of the think delay to the block.
    double blockAfter;
};

class BlockingStuckTest : public ::testing::TestWithParam<StuckCase> {};

// No tile fits the line and the stock is empty.
TEST_P(BlockingStuckTest, ReportsTheBlockAfterTheThinkDelayOrTheSlowDraw) {
    const auto& c = GetParam();
    BlockingTable t(c.mode);
    while (t.table.tiles->DrawCard() != nullptr) {
    }
    t.table.Give(*t.bot, 1, 1);
    t.table.Open(6, 6);
    t.bot->StartTurn(false, false);
    const double took = t.RunTurn(12.0);
    ASSERT_EQ(t.table.blockedReports.size(), 1U);
    EXPECT_TRUE(t.table.plays.empty());
    EXPECT_EQ(t.Noticed(drawNotice), c.notice);
    constexpr double frames = 4 * 0.016;
    EXPECT_GE(took, 1.1 + c.blockAfter);
    EXPECT_LE(took, 2.5 + c.blockAfter + frames);
    EXPECT_EQ(t.bot->dominoControllers().size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Modes, BlockingStuckTest,
                         ::testing::Values(StuckCase{GameMode::Block, false, 0.0},
                                           StuckCase{GameMode::Draw, true, 5.0},
                                           StuckCase{GameMode::AllFives, true, 5.0}));

TEST(BlockingGreedyAIControllerTest, DrawsSlowlyUntilATileFitsThenPlaysIt) {
    BlockingTable t(GameMode::Draw);
    t.table.Give(*t.bot, 1, 1);
    t.table.Open(6, 6);
    t.bot->StartTurn(false, false);
    const double took = t.RunTurn(12.0);
    ASSERT_EQ(t.table.plays.size(), 1U);
    EXPECT_TRUE(t.Noticed(drawNotice));
    EXPECT_GE(took, 1.1 + 5.0);
    EXPECT_TRUE(t.Played().first == 6 || t.Played().second == 6);
    EXPECT_EQ(t.bot->snapshot.lastNumberOfOpponentDominoes, 3);
}

TEST(BlockingGreedyAIControllerTest, BlockModeWithAStockStillNeverDraws) {
    BlockingTable t(GameMode::Block);
    t.table.Give(*t.bot, 1, 1);
    t.table.Open(6, 6);
    t.bot->StartTurn(false, false);
    t.RunTurn();
    EXPECT_EQ(t.table.blockedReports.size(), 1U);
    EXPECT_EQ(t.table.tiles->GetStock().DrawableCount(), Dominoes::Rules::NUMTILE);
}

struct BlockingOpeningCase {
    std::vector<std::pair<int, int>> hand;
    std::pair<int, int> played;
};

class BlockingOpeningTest : public ::testing::TestWithParam<BlockingOpeningCase> {};

TEST_P(BlockingOpeningTest, LeadsANewGameAtOnceWithTheHighestDouble) {
    const auto& c = GetParam();
    BlockingTable t(GameMode::AllFives);
    int layouts = 0;
    t.bot->AddHandChangedHook([&](const PlayerController&) { ++layouts; });
    for (const auto& [a, b] : c.hand) {
        t.table.Give(*t.bot, a, b);
    }
    t.bot->StartTurn(true, true);
    ASSERT_EQ(t.table.plays.size(), 1U) << "no think delay, not even a frame";
    EXPECT_EQ(t.table.plays[0].place, nullptr);
    EXPECT_EQ(t.Played(), c.played);
    EXPECT_EQ(t.bot->dominoControllers().size(), c.hand.size() - 1);
    EXPECT_EQ(layouts, 1) << "the hand is laid out again";
}

INSTANTIATE_TEST_SUITE_P(Hands, BlockingOpeningTest,
                         ::testing::Values(BlockingOpeningCase{{{6, 4}, {3, 3}, {1, 1}}, {3, 3}},
                                           BlockingOpeningCase{{{6, 4}, {3, 2}}, {4, 6}}));

} // namespace
