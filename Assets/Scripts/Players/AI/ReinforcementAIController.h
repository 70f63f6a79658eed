// The learning opponent: greedy while few tiles are down, then it ranks its moves by how they turned out
// before. It plays at once (no think delay, no turn bar) and learns only for the life of the table.
#pragma once

#include "Players/AI/LearnedChooser.h"
#include "Players/AI/WaysToPlay.h"
#include "Players/PlayerController.h"

#include <cstdint>

namespace AI {

class ReinforcementAIController : public PlayerController {
public:
    enum class NextState : std::int32_t {
        Wait = 0,
        Draw = 1,
        Play = 2
    };

    ReinforcementAIController();

    // Neither flag matters: it opens a game with its usual choice.
    void StartTurn(bool newGame, bool newRound) override;
    void EndTurn() override;
    // Every tile dealt or drawn is followed by the reward step of the moves made since the last one.
    void AddDomino() override;
    PlacesToPlayMap PlacesToPlay() const;
    Model::GameStatusModel GetGameStatus() const;
    // The first other seat of the table.
    const PlayerController* GetOpponent() const;

    // The record and the scores at the last reward step (myScore, opponentScore) live in the choice.
    const LearnedChooser& Learning() const { return _learning; }

    NextState nextState = NextState::Wait;
    PlacesToPlayMap placesToPlay;

protected:
    void Update() override;

private:
    void DrawStep();
    void PlayStep();
    void ReportBlocked();
    const Dominoes::Rules::Line& Line(Dominoes::Rules::Line& scratch) const;

    LearnedChooser _learning;
};

} // namespace AI
