// The Draw step of the computer seats that draw at once, worked on the seat's own tiles: the one place the
// rule "no draw in Block mode" meets the stock.
#pragma once

#include "Engine/Rules/GameMode.h"
#include "Players/AI/SeatTurn.h"
#include "Players/AI/WaysToPlay.h"
#include "Players/IGameController.h"
#include "Players/PlayerController.h"

#include <utility>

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

// The whole Draw step in the match's mode: the seat keeps the ways it ends with and moves on to its Play
// step, or reports itself blocked.
template <class NextState>
void DrawThenPlay(PlayerController& seat, NextState& state, PlacesToPlayMap& placesToPlay) {
    auto step = TakeDrawStep(seat, seat.gameController()->mode());
    placesToPlay = std::move(step.placesToPlay);
    if (step.plays) {
        state = NextState::Play;
    } else {
        EndTurnBlocked(seat, state);
    }
}

} // namespace AI
