// The live-turn test, the watched seat and the block notice of the computer seats.
#include "Players/AI/SeatTurn.h"

#include "Engine/Controller/HistoryController.h"
#include "Players/IGameController.h"
#include "Players/PlayerController.h"

#include <algorithm>

namespace AI {

// These helpers serve a computer seat's turn: they test whether it may still act, find the seat it
// plays against, and pass a laid tile or a block on to the match. HandToMatch uses the history and
// the game controller without testing them, so it belongs after a successful TurnIsLive.
bool TurnIsLive(const PlayerController& seat) {
    return seat.history() != nullptr && seat.gameController() != nullptr && seat.IsMyTurn();
}

const PlayerController* FirstOtherSeat(const PlayerController& seat) {
    if (seat.gameController() == nullptr) {
        return nullptr;
    }
    const auto players = seat.gameController()->players();
    const auto other =
        std::find_if(players.begin(), players.end(), [&seat](auto* candidate) { return candidate != &seat; });
    return other == players.end() ? nullptr : *other;
}

void HandToMatch(PlayerController& seat, DominoController& played, DominoController* place) {
    PlayerController::PlaceDomino(played, place, *seat.history());
    seat.LetGo(&played);
    // The match is told last, when the tile is already turned to fit and has left the hand.
    seat.gameController()->PlayerPlayDomino(seat, &played, place);
}

void AnnounceBlocked(PlayerController& seat) {
    if (seat.gameController() != nullptr) {
        seat.gameController()->PlayerIsBlocked(seat);
    }
}

} // namespace AI
