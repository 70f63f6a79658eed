// The greedy choice needs nothing but the hand and the line.
#include "Engine/Arena/GreedyArenaSeat.h"

namespace Dominoes::Arena {

std::optional<ArenaWay> GreedyArenaSeat::Choose(const SeatView& view, bool /*newGame*/) {
    return AI::GreedyCompactChoice(view.Hand().Items(), view.Line());
}

} // namespace Dominoes::Arena
