// One way to play: a tile of the seat's hand and the end tile of the line it joins.
#pragma once

#include "Engine/Rules/Line.h"

#include <cstdint>

namespace AI {

// Position of a tile in the seat's hand, which keeps dealing order; the seat maps it to its tile object.
using HandIndex = std::uint8_t;

struct ChosenWayToPlay {
    HandIndex chosenDomino = 0;
    // NoTile for the opening tile of a hand.
    Dominoes::Rules::LineIndex chosenPlace = Dominoes::Rules::NoTile;

    friend bool operator==(const ChosenWayToPlay&, const ChosenWayToPlay&) = default;
};

} // namespace AI
