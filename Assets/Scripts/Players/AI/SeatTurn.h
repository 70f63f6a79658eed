// The turn-state handling the computer seats share; each seat keeps its own `NextState` and its own steps.
#pragma once

#include <utility>

class DominoController;
class PlayerController;

namespace AI {

// True while `seat` may act on its turn: the table is set and the turn is still its own.
bool TurnIsLive(const PlayerController& seat);

// The first seat of the table other than `seat`; null without a table or another seat.
const PlayerController* FirstOtherSeat(const PlayerController& seat);

// Tells the match `seat` has no way to play; without a match there is no one to tell.
void AnnounceBlocked(PlayerController& seat);

// The seat lays `played` at `place` (null: the opening tile): turned to fit, out of its hand, to the match.
void HandToMatch(PlayerController& seat, DominoController& played, DominoController* place);

// One frame of a seat's turn state: nothing while it waits, back to waiting once the turn is not live (a
// turn ended from outside must not play on), else the step the state names.
template <class NextState, class DrawStep, class PlayStep>
void RunTurnState(const PlayerController& seat, NextState& state, DrawStep&& drawStep, PlayStep&& playStep) {
    if (state == NextState::Wait) {
        return;
    }
    if (!TurnIsLive(seat)) {
        state = NextState::Wait;
        return;
    }
    if (state == NextState::Draw) {
        std::forward<DrawStep>(drawStep)();
    } else {
        std::forward<PlayStep>(playStep)();
    }
}

// The seat's steps are over for this turn, and the match hears it is blocked.
template <class NextState>
void EndTurnBlocked(PlayerController& seat, NextState& state) {
    state = NextState::Wait;
    AnnounceBlocked(seat);
}

} // namespace AI
