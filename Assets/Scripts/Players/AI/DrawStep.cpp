// The Draw step's decision on plain values, shared by the computer seats that draw without a notice.
#include "Players/AI/DrawStep.h"

#include "Players/AI/WaysToPlay.h"

namespace AI {

DrawOutcome DecideDrawStep(std::span<const Dominoes::Rules::Tile> hand, const Dominoes::Rules::Line& line,
                           Dominoes::Rules::GameMode mode, bool stockDrawable) {
    if (line.Horizontal().empty()) {
        return DrawOutcome::Play;
    }
    Dominoes::Rules::Line scratch;
    if (!PlacesToPlay(hand, LineInMode(line, mode, scratch)).empty()) {
        return DrawOutcome::Play;
    }
    if (mode == Dominoes::Rules::GameMode::Block || !stockDrawable) {
        return DrawOutcome::Pass;
    }
    return DrawOutcome::Draw;
}

} // namespace AI
