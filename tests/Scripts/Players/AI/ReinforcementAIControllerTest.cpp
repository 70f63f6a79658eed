// The learning seat at a table: two frames a turn, greedy up to 18 tiles down and by record from 19, the
// reward step after every tile it takes, and a Draw step that never draws in Block mode.
#include "Players/AI/ReinforcementAIController.h"

#include "support/OpponentSeat.h"

#include <gtest/gtest.h>

namespace {

using AI::ReinforcementAIController;
using Dominoes::Rules::GameMode;
using TestSupport::SeatTable;

struct LearningTable {
    explicit LearningTable(GameMode mode) : table(mode) {
        bot = TestSupport::SeatOfKind<ReinforcementAIController>(table, 1);
        table.SeatEveryone();
        table.turn = 1;
    }
    // `tiles` laid in a chain, the seat holding every other tile of the set in set order.
    void LatePosition(int tiles) {
        table.history->ResetHand();
        bot->ResetHand();
        const auto chain = TestSupport::LayChain(table, tiles);
        for (int high = 0; high <= Dominoes::Rules::MAXNUM; ++high) {
            for (int low = 0; low <= high; ++low) {
                if (std::find(chain.begin(), chain.end(), std::pair{low, high}) == chain.end() &&
                    std::find(chain.begin(), chain.end(), std::pair{high, low}) == chain.end()) {
                    table.Give(*bot, high, low);
                }
            }
        }
    }
    // The turn as the match controller starts it; the seat answers within two frames.
    DominoController* Turn() {
        const auto before = table.plays.size();
        bot->StartTurn(false, false);
        TestSupport::Frame(table);
        TestSupport::Frame(table);
        return table.plays.size() > before ? table.plays.back().domino : nullptr;
    }
    std::size_t Ways() const {
        std::size_t ways = 0;
        for (const auto& entry : bot->PlacesToPlay()) {
            ways += entry.places.size();
        }
        return ways;
    }

    // This hand's points of the learning seat and of its opponent.
    void SetPoints(std::pair<int, int> points) {
        auto& records = table.matchRecords;
        records.AddScore(1, points.first - records.score(1));
        records.AddScore(0, points.second - records.score(0));
    }

    SeatTable table;
    ReinforcementAIController* bot = nullptr;
};

Dominoes::Rules::Tile ValuesOf(const DominoController* tile) {
    return Dominoes::Rules::Tile::Upright(tile->GetTile().FirstValue(), tile->GetTile().SecondValue());
}

class LateMoveTest : public ::testing::TestWithParam<int> {};

// The same position twice, the first move having lost in between: from 19 tiles on the record steers the
// seat away from it, below that the seat plays its greedy choice again.
TEST_P(LateMoveTest, ALostMoveIsAvoidedOnlyFromNineteenTiles) {
    const int tiles = GetParam();
    LearningTable t(GameMode::Draw);
    t.LatePosition(tiles);
    ASSERT_GE(t.Ways(), 2U);
    const auto* first = t.Turn();
    ASSERT_NE(first, nullptr) << "no think delay: two frames";
    const auto firstValues = ValuesOf(first);
    EXPECT_EQ(t.bot->Learning().PendingMoves(), tiles >= 19 ? 1U : 0U);

    t.table.matchRecords.AddScore(0, 5);
    t.bot->AddDomino();
    EXPECT_EQ(t.bot->Learning().PendingMoves(), 0U);

    t.LatePosition(tiles);
    const auto* second = t.Turn();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(ValuesOf(second).spriteIndex == firstValues.spriteIndex, tiles < 19);
}

INSTANTIATE_TEST_SUITE_P(TilesDown, LateMoveTest, ::testing::Values(18, 19));

struct LearnedRewardCase {
    // Both seats' points at the last reward step, then when the seat next takes a tile.
    std::pair<int, int> before;
    std::pair<int, int> after;
    Model::WinLoseStatusModel record;
};

class LearnedRewardTest : public ::testing::TestWithParam<LearnedRewardCase> {};

TEST_P(LearnedRewardTest, TheNextTileTakenRewardsTheRecordedMove) {
    const auto& c = GetParam();
    LearningTable t(GameMode::Draw);
    t.SetPoints(c.before);
    t.bot->AddDomino();
    t.LatePosition(19);
    const auto status = t.bot->GetGameStatus();
    const auto* played = t.Turn();
    ASSERT_NE(played, nullptr);
    t.SetPoints(c.after);
    t.bot->AddDomino();
    ASSERT_EQ(t.bot->Learning().WinLoseDict().size(), 1U);
    EXPECT_EQ(t.bot->Learning().WinLoseDict().begin()->second, c.record);
    EXPECT_EQ(t.bot->Learning().WinLoseDict().begin()->first.gameStatusModel, status);
    EXPECT_EQ(t.bot->Learning().myScore, c.after.first);
    EXPECT_EQ(t.bot->Learning().opponentScore, c.after.second);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LearnedRewardTest,
    ::testing::Values(
        // Draw and Block score only at a hand's end: a draw in the hand, or the next deal, is a win.
        LearnedRewardCase{{0, 0}, {0, 0}, {2, 1}},
        // The opponent scored 5 in All Fives, this seat nothing.
        LearnedRewardCase{{0, 0}, {0, 5}, {1, 2}}, LearnedRewardCase{{5, 0}, {15, 10}, {2, 1}},
        // A new hand reset the points the last step saw: the move is dropped unrewarded.
        LearnedRewardCase{{12, 0}, {0, 0}, {1, 1}}));

struct LearnedStuckCase {
    GameMode mode;
    bool draws;
};

class LearnedStuckTest : public ::testing::TestWithParam<LearnedStuckCase> {};

// No tile fits and the stock is full.
TEST_P(LearnedStuckTest, DrawsOnlyWhereTheModeAllowsIt) {
    const auto& c = GetParam();
    LearningTable t(c.mode);
    t.table.Give(*t.bot, 1, 1);
    t.table.Open(6, 6);
    t.Turn();
    EXPECT_EQ(t.table.plays.size(), c.draws ? 1U : 0U);
    EXPECT_EQ(t.table.blockedReports.size(), c.draws ? 0U : 1U);
    EXPECT_EQ(t.table.tiles->GetStock().DrawableCount() < Dominoes::Rules::NUMTILE, c.draws);
}

INSTANTIATE_TEST_SUITE_P(Modes, LearnedStuckTest,
                         ::testing::Values(LearnedStuckCase{GameMode::Block, false},
                                           LearnedStuckCase{GameMode::Draw, true},
                                           LearnedStuckCase{GameMode::AllFives, true}));

} // namespace
