// Every call handed on to the match controller; only a blocked report is heard on the way.
#include "Engine/Controller/MatchTraceRelay.h"

#include "Engine/Controller/GameController.h"

namespace Dominoes {

// Forwards each call at once and keeps no match state, so a getter answers with what the
// controller holds at that moment. The game is held by reference and must outlive the relay. The
// callback is stored by value and runs inside PlayerIsBlocked, on the way to the controller.
MatchTraceRelay::MatchTraceRelay(GameController& game, std::function<void(PlayerController&)> onBlocked)
    : _game(game), _onBlocked(std::move(onBlocked)) {}

void MatchTraceRelay::PlayerPlayDomino(PlayerController& player, DominoController* domino,
                                       DominoController* place) {
    _game.PlayerPlayDomino(player, domino, place);
}

void MatchTraceRelay::PlayerIsBlocked(PlayerController& player) {
    // The callback may be empty, and calling an empty std::function throws std::bad_function_call,
    // which would keep the report from reaching the controller.
    if (_onBlocked) {
        _onBlocked(player);
    }
    _game.PlayerIsBlocked(player);
}

Rules::GameMode MatchTraceRelay::GetMode() const {
    return _game.GetMode();
}

std::span<PlayerController* const> MatchTraceRelay::GetPlayers() const {
    return _game.GetPlayers();
}

std::int32_t MatchTraceRelay::GetCurrentIndex() const {
    return _game.GetCurrentIndex();
}

// The pointer is the controller's own, handed out without a copy; the relay neither owns it nor
// checks it for null.
const PlayerController* MatchTraceRelay::GetMe() const {
    return _game.GetMe();
}

ISeatDisplay* MatchTraceRelay::GetSeatDisplay(std::int32_t sitPosition) const {
    return _game.GetSeatDisplay(sitPosition);
}

const Engine2D::Transform* MatchTraceRelay::GetPlayerPos(std::int32_t index) const {
    return _game.GetPlayerPos(index);
}

bool MatchTraceRelay::IsGameEnded() const {
    return _game.IsGameEnded();
}

Engine2D::Transform* MatchTraceRelay::GetLuckyBoardTransform() const {
    return _game.GetLuckyBoardTransform();
}

} // namespace Dominoes
