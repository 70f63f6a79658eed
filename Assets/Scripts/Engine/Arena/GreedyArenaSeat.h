// The greedy seat at the arena: the table's greedy choice, worked out on the compact line.
#pragma once

#include "Engine/Arena/IArenaSeat.h"

namespace Dominoes::Arena {

class GreedyArenaSeat : public IArenaSeat {
public:
    // The opening-double flag is not the greedy seat's rule.
    std::optional<ArenaWay> Choose(const SeatView& view, bool newGame) override;
};

} // namespace Dominoes::Arena
