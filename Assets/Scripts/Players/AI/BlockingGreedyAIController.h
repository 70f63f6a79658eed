// The table's own opponent: greedy, breaking ties with a move that leaves open a number the watched seat
// is believed not to hold; it leads a new game with its highest double at once and draws slowly, with a
// notice, so the human can follow what it does.
#pragma once

#include "Engine2D/Routine.h"
#include "Players/AI/BlockingChooser.h"
#include "Players/AI/WaysToPlay.h"
#include "Players/PlayerController.h"

#include <cstdint>

namespace Engine2D {
class Random;
}

namespace AI {

class BlockingGreedyAIController : public PlayerController {
public:
    enum class NextState : std::int32_t {
        Wait = 0,
        Draw = 1,
        Play = 2
    };

    static constexpr float DRAW_NOTICE_SECONDS = 3.0F;
    static constexpr double WAIT_BEFORE_DRAW = 4.0;
    static constexpr double WAIT_AFTER_DRAW = 1.0;

    BlockingGreedyAIController();

    void StartTurn(bool newGame, bool newRound) override;
    void EndTurn() override;
    // Every tile dealt or drawn is followed by a snapshot of the line and of the opponent's hand size.
    void AddDomino() override;
    // The draw decision of this turn; the drawing itself is the seat's own, slowed down by ProcessDrawDomino.
    void DrawDomino() override;
    void Draw() { nextState = NextState::Draw; }
    PlacesToPlayMap PlacesToPlay() const;

    void UpdateOpponentData();
    BlockingChooser::NumberSet GetOpponentMissingNumber() const;
    bool CanPlayDominoBlockOpponent(const DominoController& chosenDomino,
                                    const DominoController* chosenPlace) const;

    // The seat being watched; the table's configuration sets it, else the first other seat is watched.
    PlayerController* opponent = nullptr;
    NextState nextState = NextState::Wait;
    PlacesToPlayMap placesToPlay;
    // The last snapshot (opponent's hand size and the line's four end tiles) with the choice made on it.
    BlockingChooser snapshot;
    bool noDrawDomino = false;
    // The source of the think delay.
    Engine2D::Random* random;
    // Scales the think delay: the simulation sets 0, so a computer turn waits on no clock. The delay is
    // still drawn, so the think source stays in step whatever the scale.
    float thinkScale = 1.0F;

protected:
    void Update() override;

private:
    Engine2D::Routine ProcessDrawDomino();
    void PlayOpening();
    void PlayStep();
    void HandOver(DominoController* played, DominoController* place);
    void ReportBlocked();
    const PlayerController* Opponent() const;
    std::int32_t OpponentHandSize() const;
    const Dominoes::Rules::Line& Line(Dominoes::Rules::Line& scratch) const;

    Engine2D::RoutineHandle _slowDraw;
};

} // namespace AI
