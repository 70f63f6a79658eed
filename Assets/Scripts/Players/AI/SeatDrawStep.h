// The Draw step of the computer seats that draw at once, worked on the seat's own tiles: the one place the
// rule "no draw in Block mode" meets the stock.
#pragma once

#include "Engine/Rules/GameMode.h"
#include "Players/AI/WaysToPlay.h"

class PlayerController;

namespace AI {

struct DrawStepResult {
    // False: the seat has no way to play and reports itself blocked.
    bool plays = false;
    // The ways the seat has once the step is over, drawn tiles included.
    PlacesToPlayMap placesToPlay;
};

// Decides as DecideDrawStep does on the seat's hand and line in `mode`, and in Draw or All Fives takes
// tiles from the stock until one fits or the stock is empty.
DrawStepResult TakeDrawStep(PlayerController& seat, Dominoes::Rules::GameMode mode);

} // namespace AI
