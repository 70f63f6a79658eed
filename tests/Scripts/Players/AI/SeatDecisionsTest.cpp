// Whole hands between the three computer rules through real seats: every chosen way is legal on the real
// line, Block mode never draws, and every hand ends with each tile of the set exactly once.
#include "Engine2D/Random.h"
#include "Players/AI/BlockingChooser.h"
#include "Players/AI/DrawStep.h"
#include "Players/AI/GreedyChooser.h"
#include "Players/AI/LearnedChooser.h"
#include "Players/AI/SeatTiles.h"
#include "support/SeatTable.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Dominoes::Rules::GameMode;
using TestSupport::SeatTable;

// One set serves all the hands of a test, so what the blocking and learned rules gather in one
// hand is still there in the next.
struct Rules {
    AI::GreedyChooser greedy;
    AI::BlockingChooser blocking;
    AI::LearnedChooser learned;
};

// Works for two seats only: 1 - seat turns 0 into 1 and 1 into 0.
PlayerController& OpponentOf(SeatTable& table, int seat) {
    return *table.seats[static_cast<std::size_t>(1 - seat)];
}

// Seat 0 plays greedy, seat 1 blocking or learned by the hand's number; both are watched as the seats do.
std::optional<AI::ChosenWayToPlay> Decide(SeatTable& table, Rules& rules, int seat, int hand) {
    auto& player = *table.seats[static_cast<std::size_t>(seat)];
    const auto values = AI::HandValues(player.dominoControllers());
    const auto& line = table.history->GetLine();
    if (seat == 0) {
        return rules.greedy.Choose(values.Items(), line, table.mode());
    }
    const auto opponentSize = static_cast<std::int32_t>(OpponentOf(table, seat).dominoControllers().size());
    // Even hands go to the blocking rule and odd ones to the learned rule.
    if (hand % 2 == 0) {
        // The choice comes before the update, so it rests on what earlier updates left and not on
        // the position being decided.
        const auto way = rules.blocking.Choose(values.Items(), line, table.mode(), opponentSize);
        rules.blocking.UpdateOpponentData(line, opponentSize);
        return way;
    }
    return rules.learned.Choose(values.Items(), line, table.mode());
}

void AfterTaking(SeatTable& table, Rules& rules, int seat) {
    // Only seat 1 plays rules that keep data between turns. Both are updated whichever of them
    // plays this hand, so neither misses a change.
    if (seat == 1) {
        auto& opponent = OpponentOf(table, seat);
        rules.blocking.UpdateOpponentData(table.history->GetLine(),
                                          static_cast<std::int32_t>(opponent.dominoControllers().size()));
        rules.learned.RewardStep(table.seats[1]->score(), opponent.score());
    }
}

// One turn; false when the seat passes.
bool Turn(SeatTable& table, Rules& rules, int seat, int hand) {
    auto& player = *table.seats[static_cast<std::size_t>(seat)];
    const auto outcome =
        AI::DecideDrawStep(AI::HandValues(player.dominoControllers()).Items(), table.history->GetLine(),
                           table.mode(), table.tiles->IsDrawable());
    if (outcome == AI::DrawOutcome::Pass) {
        return false;
    }
    // At most one tile is drawn a turn. The choice below reads the hand again, so the new tile can
    // be played at once.
    if (outcome == AI::DrawOutcome::Draw) {
        player.DrawDomino();
        AfterTaking(table, rules, seat);
    }
    const auto way = Decide(table, rules, seat, hand);
    // Reached when the drawn tile does not fit either. The turn then counts as a pass although the
    // hand has grown.
    if (!way) {
        return false;
    }
    // The way holds positions in the hand and on the line, so it is turned into the tiles
    // themselves before LetGo changes the hand.
    const auto tiles = AI::TilesOf(*way, player.dominoControllers(), *table.history);
    EXPECT_NE(tiles.chosenDomino, nullptr);
    player.LetGo(tiles.chosenDomino);
    // The tile is placed against the line as it was when the way was chosen, and only then handed
    // to the table as played.
    PlayerController::PlaceDomino(*tiles.chosenDomino, tiles.chosenPlace, *table.history);
    table.PlayerPlayDomino(player, tiles.chosenDomino, tiles.chosenPlace);
    return true;
}

class SeatDecisionsTest : public ::testing::TestWithParam<GameMode> {};

TEST_P(SeatDecisionsTest, HandsPlayOutLegallyWithEveryTileOnce) {
    Rules rules;
    for (int hand = 0; hand < 40; ++hand) {
        SeatTable table(GetParam());
        table.SeatEveryone();
        // Seeds 1 to 40 give each hand its own repeatable deal.
        Engine2D::Random random(static_cast<std::uint64_t>(hand + 1));
        table.Deal(random);
        // The deal also gives seat 1 tiles, so its rules see the starting position before the
        // first turn.
        AfterTaking(table, rules, 1);
        int passes = 0;
        // The hand ends on two passes in a row or when a seat runs out. Any play sets the count
        // back to 0, so pass, play, pass goes on.
        for (int seat = 0; passes < 2; seat = 1 - seat) {
            const auto laid = table.history->GetLine().TileCount();
            ASSERT_NO_THROW(passes = Turn(table, rules, seat, hand) ? 0 : passes + 1);
            if (passes == 0) {
                // A play must lengthen the line by exactly one tile.
                ASSERT_EQ(table.history->GetLine().TileCount(), laid + 1);
            }
            if (table.seats[static_cast<std::size_t>(seat)]->dominoControllers().empty()) {
                break;
            }
        }
        // Stock, both hands and the line must add up to the full set of 28; a tile lost or held
        // twice on the way would change the sum.
        std::size_t held = table.tiles->GetStock().DrawableCount();
        for (const auto* seat : table.seats) {
            held += seat->dominoControllers().size();
        }
        EXPECT_EQ(held + table.history->GetLine().TileCount(), 28U);
        // The deal leaves 14 of the 28 tiles in the stock, so any draw in Block mode would show as
        // a smaller number.
        if (GetParam() == GameMode::Block) {
            EXPECT_EQ(table.tiles->GetStock().DrawableCount(), 14);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, SeatDecisionsTest,
                         ::testing::Values(GameMode::AllFives, GameMode::Block, GameMode::Draw),
                         [](const auto& info) {
                             // Gives the modes readable test names; Draw is the default branch, so
                             // every path returns a string.
                             switch (info.param) {
                             case GameMode::AllFives:
                                 return std::string("AllFives");
                             case GameMode::Block:
                                 return std::string("Block");
                             default:
                                 return std::string("Draw");
                             }
                         });

} // namespace
