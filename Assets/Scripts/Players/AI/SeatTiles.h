// Between a seat's tile objects and the decision core's plain values: the hand as values going in, the
// chosen way as tile objects coming out.
#pragma once

#include "Engine/Rules/Hand.h"
#include "Players/AI/ChosenWayToPlay.h"
#include "Players/AI/WaysToPlay.h"

#include <span>

class DominoController;
class HistoryController;
class PlayerController;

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

// The table's line as `seat` must read it: in the match's mode (a scratch copy when the line's own differs).
const Dominoes::Rules::Line& SeatLine(const PlayerController& seat, Dominoes::Rules::Line& scratch);

// Every way `seat` can play its hand on the table's line now; none without a line.
PlacesToPlayMap SeatPlacesToPlay(const PlayerController& seat);

} // namespace AI
