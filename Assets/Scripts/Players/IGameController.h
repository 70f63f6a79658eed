// What a seat needs of the match controller: the seat list, the turn, the mode, the table's panels and
// anchors, and the two answers a seat gives on its turn.
#pragma once

#include "Engine/Rules/GameMode.h"

#include <cstdint>
#include <span>

class DominoController;
class ISeatDisplay;
class PlayerController;

namespace Engine2D {
class Transform;
}

class IGameController {
public:
    virtual ~IGameController() = default;

    // `domino` has already been turned to fit the end tile `place` (null for the opening tile) and has
    // left the seat's hand.
    virtual void PlayerPlayDomino(PlayerController& player, DominoController* domino,
                                  DominoController* place) = 0;
    virtual void PlayerIsBlocked(PlayerController& player) = 0;

    virtual Dominoes::Rules::GameMode GetMode() const = 0;
    virtual std::span<PlayerController* const> GetPlayers() const = 0;
    virtual std::int32_t GetCurrentIndex() const = 0;
    // The human's seat.
    virtual const PlayerController* GetMe() const = 0;

    // The panel of a sit position (Bottom, Right, Top, Left as numbered by PlayerController::SitPosition),
    // null when the table has none there.
    virtual ISeatDisplay* GetSeatDisplay(std::int32_t sitPosition) const = 0;
    // `playerPos[index]`: the hand anchors, bottom, top, right, left.
    virtual const Engine2D::Transform* GetPlayerPos(std::int32_t index) const = 0;

    // Once the game has ended no seat may start a play of its own (automatic play, late timers).
    virtual bool IsGameEnded() const { return false; }
    // The human's draw board, slid into view and out again; null on a table without one.
    virtual Engine2D::Transform* GetLuckyBoardTransform() const { return nullptr; }
};
