// The reward step reads both seats' points of the hand, which every seat sees.
#include "Engine/Arena/LearnedArenaSeat.h"

#include "Engine/Arena/TableChooserSeat.h"

namespace Dominoes::Arena {

void LearnedArenaSeat::OnTileTaken(const SeatView& view) {
    _learning.RewardStep(view.Scores()[static_cast<std::size_t>(view.Seat())],
                         view.Scores()[static_cast<std::size_t>(view.Opponent())]);
}

std::optional<ArenaWay> LearnedArenaSeat::Choose(const SeatView& view, bool /*newGame*/) {
    const auto hand = HandTiles(view);
    return WayOf(_learning.Choose(hand.Items(), view.Full()->line, view.Mode()), view);
}

} // namespace Dominoes::Arena
