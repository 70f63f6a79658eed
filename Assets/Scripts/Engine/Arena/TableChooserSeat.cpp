// Hand positions map to the hand's tiles, pool indices to the tiles on the full line.
#include "Engine/Arena/TableChooserSeat.h"

namespace Dominoes::Arena {

Rules::Hand HandTiles(const SeatView& view) {
    Rules::Hand hand;
    for (const auto id : view.hand) {
        hand.push_back(Rules::DealtTile(id));
    }
    return hand;
}

std::optional<ArenaWay> WayOf(const std::optional<AI::ChosenWayToPlay>& choice, const SeatView& view) {
    if (!choice || choice->chosenDomino >= view.hand.size()) {
        return std::nullopt;
    }
    const auto place = choice->chosenPlace == Rules::NoTile || view.fullLine == nullptr
                           ? Rules::NoTileId
                           : Rules::IdOf(view.fullLine->line.At(choice->chosenPlace));
    return ArenaWay{view.hand[choice->chosenDomino], place};
}

} // namespace Dominoes::Arena
