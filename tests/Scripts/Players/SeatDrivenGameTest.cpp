// Whole hands played only through the seats' own operations keep every tile of the set exactly once.
#include "Engine2D/Random.h"
#include "support/SeatTable.h"

#include <array>
#include <gtest/gtest.h>

namespace {

using Dominoes::Rules::GameMode;
using TestSupport::SeatTable;

// Every tile in the stock, in a hand or on the line, counted by identity.
std::array<int, 28> CountTiles(const SeatTable& table) {
    // Indexed by spriteIndex, so a lost tile leaves a 0 and a duplicated one a 2, and a failed
    // comparison shows which tile went wrong.
    std::array<int, 28> counts{};
    for (const auto& entry : table.tiles->GetStock().Entries()) {
        // An entry counts as stock only while its ownership is BoneYard; one marked otherwise is
        // left for the hand and line loops, or a dealt tile would be counted twice.
        if (entry.ownership == Dominoes::Rules::Ownership::BoneYard) {
            ++counts[static_cast<std::size_t>(entry.spriteIndex)];
        }
    }
    for (const auto* seat : table.seats) {
        for (const auto* tile : seat->dominoControllers()) {
            ++counts[static_cast<std::size_t>(tile->spriteIndex)];
        }
    }
    for (const auto* tile : table.history->horizontalDominoes()) {
        ++counts[static_cast<std::size_t>(tile->spriteIndex)];
    }
    for (const auto* tile : table.history->verticalDominoes()) {
        // The horizontal loop has already counted the spinner, where the two rows cross, so
        // counting it here again would give it a 2.
        if (tile != table.history->spinner()) {
            ++counts[static_cast<std::size_t>(tile->spriteIndex)];
        }
    }
    return counts;
}

// The human's way: press a tile, drop it on an end, in the order the ends are offered.
bool PlayByTouch(PlayerController& seat, DominoController* tile, DominoController* place) {
    seat.SetChosenDomino(tile);
    seat.SetReadytoplay(true);
    // The chain stops at the first end that accepts the tile, so one drop cannot place it twice;
    // false means all four ends refused it.
    return seat.PlayDominoOnLeftMost(place) || seat.PlayDominoOnRightMost(place) ||
           seat.PlayDominoOnUpMost(place) || seat.PlayDominoOnDownMost(place);
}

// The computer's way: turn the tile for the end, then hand it over.
void PlayByRule(PlayerController& seat, DominoController* tile, DominoController* place, SeatTable& table) {
    PlayerController::PlaceDomino(*tile, place, *table.history);
    seat.SetChosenDomino(tile);
    seat.SetChosenPlace(place);
    seat.SetReadytoplay(true);
    seat.PlayerPlayDomino();
}

// One turn of the seat: false when it passes.
bool Turn(SeatTable& table, PlayerController& seat, Engine2D::Random& random, bool byTouch) {
    auto& hand = seat.dominoControllers();
    // Needs a hand that is not empty, and relies on Range leaving out its upper bound: with 7
    // tiles the index runs from 0 to 6.
    const auto pick = [&] {
        return hand[static_cast<std::size_t>(random.Range(0, static_cast<int>(hand.size())))];
    };
    // The opening tile has no end to join, so any tile goes down with a null place. This turn
    // takes the computer's way even for the touch seat.
    if (table.history->horizontalDominoes().empty()) {
        PlayByRule(seat, pick(), nullptr, table);
        return true;
    }
    // Drawing comes before the check for a playable tile, so a drawn tile can save the seat from
    // passing. Block goes straight to the check.
    if (table.mode() != GameMode::Block) {
        seat.DrawDomino();
    }
    // This check also guards the loop below: random picks can repeat, and the loop ends only
    // because at least one tile in the hand has a valid place.
    if (!seat.HasCardToPlay()) {
        table.PlayerIsBlocked(seat);
        return false;
    }
    PlayerController::Places places;
    DominoController* tile = nullptr;
    while (!places) {
        tile = pick();
        places = seat.ListOfValidPlaces(tile);
    }
    auto* place = (*places)[static_cast<std::size_t>(random.Range(0, static_cast<int>(places->size())))];
    if (byTouch) {
        EXPECT_TRUE(PlayByTouch(seat, tile, place));
    } else {
        PlayByRule(seat, tile, place, table);
    }
    return true;
}

struct GameCase {
    GameMode mode;
    int seats;
};

class SeatDrivenGame : public ::testing::TestWithParam<GameCase> {};

TEST_P(SeatDrivenGame, EveryTileStaysExactlyOnceThroughManyHands) {
    const auto [mode, seats] = GetParam();
    SeatTable table(mode, seats);
    table.SeatEveryone();
    // The seed is fixed per seat count, so a failing hand comes back on every run; cases with
    // equally many seats start from the same seed.
    Engine2D::Random random(20240601 + static_cast<std::uint64_t>(seats));
    const std::array<int, 28> once = [] {
        std::array<int, 28> all{};
        all.fill(1);
        return all;
    }();
    for (int hand = 0; hand < 40; ++hand) {
        table.Deal(random);
        ASSERT_EQ(CountTiles(table), once);
        const auto playsBefore = table.plays.size();
        int passes = 0;
        // The hand ends when every seat passes in a row or one runs out of tiles. With 2 seats,
        // pass, play, pass, pass goes 1, 0, 1, 2 and stops there.
        for (int index = 0; passes < seats; index = (index + 1) % seats) {
            // The table's turn has to name this seat before it acts, since the seats ask the table
            // whose turn it is.
            table.turn = index;
            auto& seat = *table.seats[static_cast<std::size_t>(index)];
            // Seat 0 plays by touch and the others by rule, so both ways of playing mix on one
            // line.
            if (!Turn(table, seat, random, index == 0)) {
                ++passes;
                continue;
            }
            passes = 0;
            ASSERT_EQ(CountTiles(table), once) << "hand " << hand << ", play " << table.plays.size();
            if (seat.dominoControllers().empty()) {
                break;
            }
        }
        // Without this, a hand in which nobody could play would still pass the tile counts.
        EXPECT_GT(table.plays.size(), playsBefore);
        table.NextFrame();
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, SeatDrivenGame,
                         ::testing::Values(GameCase{GameMode::Draw, 2}, GameCase{GameMode::Block, 2},
                                           GameCase{GameMode::AllFives, 2}, GameCase{GameMode::AllFives, 4},
                                           GameCase{GameMode::Block, 4}));

} // namespace
