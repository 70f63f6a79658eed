// Everything the expert seat is shown when it is asked for a move: its own hand, the line, how many tiles
// the other seat and the stock hold, and the game's totals. Nothing else reaches it, so it cannot peek.
#pragma once

#include "Engine/Rules/CompactLine.h"
#include "Engine/Rules/GameMode.h"
#include "Engine/Rules/TileMask.h"

#include <array>
#include <cstdint>
#include <span>

namespace AI {

struct ExpertObservation {
    Dominoes::Rules::GameMode mode = Dominoes::Rules::GameMode::Draw;
    // Its own seat: a blocked hand's tie goes to seat 0.
    std::int32_t seat = 0;
    // In the order its tiles came, which breaks ties between equal moves.
    std::span<const Dominoes::Rules::TileId> hand;
    Dominoes::Rules::CompactLine line;
    std::int32_t opponentTiles = 0;
    std::int32_t stockTiles = 0;
    // The game's totals by seat, and the total that ends the game.
    std::array<std::int32_t, 2> totals{};
    std::int32_t winScore = 100;

    Dominoes::Rules::TileMask HandMask() const {
        Dominoes::Rules::TileMask mask = 0;
        for (const auto tile : hand) {
            mask |= Dominoes::Rules::BitOf(tile);
        }
        return mask;
    }
};

} // namespace AI
