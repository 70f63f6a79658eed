// What the arena seats that run a table chooser share: the hand as the chooser reads it and the way it
// chooses turned back into tiles.
#pragma once

#include "Engine/Arena/SeatView.h"
#include "Engine/Rules/Hand.h"
#include "Players/AI/ChosenWayToPlay.h"

#include <optional>

namespace Dominoes::Arena {

// The hand's tiles as dealt, in hand order.
Rules::Hand HandTiles(const SeatView& view);

// The way a chooser found on HandTiles(view) and the full line.
std::optional<ArenaWay> WayOf(const std::optional<AI::ChosenWayToPlay>& choice, const SeatView& view);

} // namespace Dominoes::Arena
