// What a computer seat's Draw step does once its think delay has passed.
#pragma once

#include "Engine/Rules/GameMode.h"
#include "Engine/Rules/Line.h"
#include "Engine/Rules/Tile.h"

#include <cstdint>
#include <span>

namespace AI {

enum class DrawOutcome : std::int32_t {
    // A tile fits, or the line is empty and any tile opens.
    Play = 0,
    // Take tiles from the stock one by one until one fits or the stock is empty, then ask again.
    Draw = 1,
    // Report the seat blocked.
    Pass = 2
};

// Block mode never draws: there a seat without a fitting tile passes at once, whatever the stock holds.
DrawOutcome DecideDrawStep(std::span<const Dominoes::Rules::Tile> hand, const Dominoes::Rules::Line& line,
                           Dominoes::Rules::GameMode mode, bool stockDrawable);

} // namespace AI
