// The hard opponent: thinks for a while as the others do, draws when the mode allows, then plays the
// expert's choice, worked out from what its seat sees alone.
#pragma once

#include "Players/AI/Expert/ExpertChooser.h"
#include "Players/PlayerController.h"

#include <cstdint>
#include <optional>

namespace Engine2D {
class Random;
}

namespace AI {

class ExpertAIController : public PlayerController {
public:
    enum class NextState : std::int32_t {
        Wait = 0,
        Draw = 1,
        Play = 2
    };

    ExpertAIController();

    void StartTurn(bool newGame, bool newRound) override;
    void EndTurn() override;
    // A tile dealt onto an empty line starts a hand: what was inferred of the last one is dropped.
    void AddDomino() override;
    void Draw() { nextState = NextState::Draw; }
    // Starts afresh with the seed of another game's own draws.
    void Reseed(std::uint64_t value) {
        seed = value;
        _chooser.reset();
    }

    NextState nextState = NextState::Wait;
    // The source of the think delay.
    Engine2D::Random* random;
    // Scales the think delay: the simulation sets 0, so a computer turn waits on no clock. The delay is
    // still drawn, so the think source stays in step whatever the scale.
    float thinkScale = 1.0F;
    // The seed of the expert's own draws; the same seed and sight give the same move.
    std::uint64_t seed = 0;

protected:
    void Update() override;

private:
    ExpertChooser& Chooser();
    void DrawStep();
    void PlayStep();
    void ReportBlocked();

    std::optional<ExpertChooser> _chooser;
    bool _newGame = false;
};

} // namespace AI
