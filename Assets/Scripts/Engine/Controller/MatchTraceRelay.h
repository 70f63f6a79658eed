// Stands between the seats and the match controller so the trace hears every blocked report as it is made:
// a seat's own flag stays set until it plays again, so it cannot tell a second report from the first.
// Everything is handed on to the controller untouched.
#pragma once

#include "Players/IGameController.h"

#include <functional>

class GameController;

namespace Dominoes {

class MatchTraceRelay : public IGameController {
public:
    // `onBlocked` hears a report before the controller does, so it comes before whatever the report sets off.
    MatchTraceRelay(GameController& game, std::function<void(PlayerController&)> onBlocked);

    void PlayerPlayDomino(PlayerController& player, DominoController* domino,
                          DominoController* place) override;
    void PlayerIsBlocked(PlayerController& player) override;
    Rules::GameMode GetMode() const override;
    std::span<PlayerController* const> GetPlayers() const override;
    std::int32_t GetCurrentIndex() const override;
    const PlayerController* GetMe() const override;
    ISeatDisplay* GetSeatDisplay(std::int32_t sitPosition) const override;
    const Engine2D::Transform* GetPlayerPos(std::int32_t index) const override;
    bool IsGameEnded() const override;
    Engine2D::Transform* GetLuckyBoardTransform() const override;

private:
    GameController& _game;
    std::function<void(PlayerController&)> _onBlocked;
};

} // namespace Dominoes
