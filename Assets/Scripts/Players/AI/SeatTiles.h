// Between a seat's tile objects and the decision core's plain values: the hand as values going in, the
// chosen way as tile objects coming out.
#pragma once

#include "Engine/Rules/Hand.h"
#include "Players/AI/ChosenWayToPlay.h"

#include <span>

class DominoController;
class HistoryController;

namespace AI {

struct ChosenTiles {
    DominoController* chosenDomino = nullptr;
    // Null for the opening tile.
    DominoController* chosenPlace = nullptr;
};

// The values of the seat's hand, in hand order, so a way's hand index names the same tile.
Dominoes::Rules::Hand HandValues(std::span<DominoController* const> hand);

// The tile objects of a way chosen on `HandValues(hand)` and `history`'s line; a null tile when the way does
// not name one of them.
ChosenTiles TilesOf(const ChosenWayToPlay& way, std::span<DominoController* const> hand,
                    const HistoryController& history);

} // namespace AI
