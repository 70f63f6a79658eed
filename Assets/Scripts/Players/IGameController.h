// What a seat needs of the match controller: the seat list, the turn, the mode, the match's points, the
// table's panels and anchors, and the two answers a seat gives on its turn.
#pragma once

#include "Data/Configs.h"
#include "Engine/Rules/GameMode.h"

#include <cstdint>
#include <span>

class DominoController;
class ISeatDisplay;
class MatchRecords;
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

    virtual Dominoes::Rules::GameMode mode() const = 0;
    virtual std::span<PlayerController* const> players() const = 0;
    // The index in `players()` of the seat whose turn it is; -1 from the end of a hand until the next one
    // starts, so no seat plays or passes into a finished hand.
    virtual std::int32_t currentIndex() const = 0;
    // The human's seat.
    virtual const PlayerController* me() const = 0;
    // Every seat's points, kept for the whole match in one place; null before the match has started.
    virtual MatchRecords* records() = 0;
    virtual const MatchRecords* records() const = 0;

    // The panel of a sit position (Bottom, Right, Top, Left as numbered by PlayerController::SitPosition),
    // null when the table has none there.
    virtual ISeatDisplay* GetSeatDisplay(std::int32_t sitPosition) const = 0;
    // `playerPos[index]`: the hand anchors, bottom, top, right, left.
    virtual const Engine2D::Transform* playerPos(std::int32_t index) const = 0;

    // The game total that ends a game.
    virtual std::int32_t winScore() const { return Configs::WIN_SCORE; }
    // Once the game has ended no seat may start a play of its own (automatic play, late timers).
    virtual bool endGame() const { return false; }
    // The human's draw board, slid into view and out again; null on a table without one.
    virtual Engine2D::Transform* luckyBoardTransform() const { return nullptr; }
};
