// The greedy seat's choice: the way with the highest All Fives score, the last such way in candidate order.
#pragma once

#include "Engine/Rules/GameMode.h"
#include "Engine/Rules/Line.h"
#include "Engine/Rules/Tile.h"
#include "Players/AI/ChosenWayToPlay.h"
#include "Players/AI/WaysToPlay.h"

#include <optional>
#include <span>

namespace AI {

class GreedyChooser {
public:
    // Nothing when no tile of `hand` can be played; the line is only read.
    std::optional<ChosenWayToPlay> Choose(std::span<const Dominoes::Rules::Tile> hand,
                                          const Dominoes::Rules::Line& line,
                                          Dominoes::Rules::GameMode mode) const;
    // The same choice from `places`, the places of `hand` on the line in `mode` the seat has already listed.
    std::optional<ChosenWayToPlay> Choose(std::span<const Dominoes::Rules::Tile> hand,
                                          const Dominoes::Rules::Line& line, Dominoes::Rules::GameMode mode,
                                          const PlacesToPlayMap& places) const;
};

} // namespace AI
