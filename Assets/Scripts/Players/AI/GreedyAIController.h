// The greedy computer seat: thinks for a while, draws when the mode allows, then plays the way that scores
// most, one step per frame.
#pragma once

#include "Players/AI/GreedyChooser.h"
#include "Players/AI/WaysToPlay.h"
#include "Players/PlayerController.h"

#include <cstdint>
#include <vector>

namespace Engine2D {
class Random;
}

namespace AI {

class GreedyAIController : public PlayerController {
public:
    enum class NextState : std::int32_t {
        Wait = 0,
        Draw = 1,
        Play = 2
    };

    GreedyAIController();

    // The opening-double flag is not the greedy seat's rule: it leads with its usual choice.
    void StartTurn(bool newGame, bool newRound) override;
    void EndTurn() override;
    void Draw() { nextState = NextState::Draw; }
    PlacesToPlayMap PlacesToPlay() const;

    NextState nextState = NextState::Wait;
    PlacesToPlayMap placesToPlay;
    // The source of the think delay.
    Engine2D::Random* random;
    // Scales the think delay: the simulation sets 0, so a computer turn waits on no clock. The delay is
    // still drawn, so the think source stays in step whatever the scale.
    float thinkScale = 1.0F;

protected:
    void Update() override;

private:
    void DrawStep();
    void PlayStep();
    std::vector<Dominoes::Rules::Tile> Hand() const;
    const Dominoes::Rules::Line& Line(Dominoes::Rules::Line& scratch) const;
    void ReportBlocked();

    GreedyChooser _chooser;
};

} // namespace AI
