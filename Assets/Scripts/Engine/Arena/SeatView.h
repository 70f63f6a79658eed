// What a seat at the arena may see when it is asked something: its own hand, the line, how many tiles the
// other seat and the stock hold, and the points. The other hand and the order of the stock are not in it,
// so no seat can read them.
#pragma once

#include "Engine/Rules/CompactLine.h"
#include "Engine/Rules/FixedList.h"
#include "Engine/Rules/GameMode.h"
#include "Engine/Rules/Line.h"
#include "Engine/Rules/TileMask.h"
#include "Players/AI/CompactWays.h"

#include <array>
#include <cstdint>

namespace Dominoes::Arena {

inline constexpr std::int32_t SEATS = 2;

// A hand in the order its tiles were dealt and drawn, which the seats' tie-breaks follow.
using ArenaHand = Rules::FixedList<Rules::TileId, Rules::NUMTILE>;

// One way to play: a tile of the hand and the end tile it joins (NoTileId for the opening tile).
using ArenaWay = AI::CompactWay;

// The line in full, kept for the seats whose choice reads the table's own line of play.
struct FullLine {
    Rules::Line line;
    // The pool index of every tile on the line.
    std::array<Rules::LineIndex, Rules::NUMTILE> indexOf{};
};

struct SeatView {
    std::int32_t seat = 0;
    Rules::GameMode mode = Rules::GameMode::Draw;
    const ArenaHand& hand;
    Rules::TileMask held = 0;
    const Rules::CompactLine& line;
    // Null unless some seat of the table asked for it.
    const FullLine* fullLine = nullptr;
    std::int32_t opponentTiles = 0;
    std::int32_t stockTiles = 0;
    // Points of the hand in play and of the game, by seat.
    std::array<std::int32_t, SEATS> scores{};
    std::array<std::int32_t, SEATS> totals{};
    std::int32_t winScore = 0;

    std::int32_t Opponent() const { return 1 - seat; }
};

} // namespace Dominoes::Arena
