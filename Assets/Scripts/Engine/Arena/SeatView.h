// What a seat at the arena may see when it is asked something: its own hand, the line, how many tiles the
// other seat and the stock hold, and the points. The view reads the table through these questions only,
// so no seat can reach the other hand or the order of the stock.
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

// The hand in play at an arena table, all of it; seats see it only through a SeatView.
struct ArenaTableState {
    Rules::GameMode mode = Rules::GameMode::Draw;
    std::int32_t winScore = 0;
    Rules::CompactLine line;
    FullLine full;
    bool keepFullLine = false;
    std::array<ArenaHand, SEATS> hands{};
    std::array<Rules::TileMask, SEATS> held{};
    std::array<Rules::TileId, Rules::NUMTILE> stock{};
    std::int32_t stockNext = 0;
    std::array<std::int32_t, SEATS> scores{};
    std::array<std::int32_t, SEATS> totals{};
};

class SeatView {
public:
    SeatView(const ArenaTableState& table, std::int32_t seat) : _table(&table), _seat(seat) {}

    std::int32_t Seat() const { return _seat; }
    std::int32_t Opponent() const { return 1 - _seat; }
    Rules::GameMode Mode() const { return _table->mode; }
    const ArenaHand& Hand() const { return _table->hands[static_cast<std::size_t>(_seat)]; }
    Rules::TileMask Held() const { return _table->held[static_cast<std::size_t>(_seat)]; }
    const Rules::CompactLine& Line() const { return _table->line; }
    // Null unless some seat of the table asked for it.
    const FullLine* Full() const { return _table->keepFullLine ? &_table->full : nullptr; }
    std::int32_t OpponentTiles() const {
        return static_cast<std::int32_t>(_table->hands[static_cast<std::size_t>(Opponent())].size());
    }
    std::int32_t StockTiles() const { return Rules::NUMTILE - _table->stockNext; }
    // Points of the hand in play and of the game, by seat.
    const std::array<std::int32_t, SEATS>& Scores() const { return _table->scores; }
    const std::array<std::int32_t, SEATS>& Totals() const { return _table->totals; }
    std::int32_t WinScore() const { return _table->winScore; }

private:
    const ArenaTableState* _table;
    std::int32_t _seat;
};

} // namespace Dominoes::Arena
