// Hand positions map to the hand's tiles, pool indices to the tiles on the full line.
#include "Engine/Arena/TableChooserSeat.h"

namespace Dominoes::Arena {

Rules::Hand HandTiles(const SeatView& view) {
    Rules::Hand hand;
    for (const auto id : view.Hand()) {
        hand.push_back(Rules::DealtTile(id));
    }
    return hand;
}

std::optional<ArenaWay> WayOf(const std::optional<AI::ChosenWayToPlay>& choice, const SeatView& view) {
    if (!choice || choice->chosenDomino >= view.Hand().size()) {
        return std::nullopt;
    }
    const auto place = choice->chosenPlace == Rules::NoTile || view.Full() == nullptr
                           ? Rules::NoTileId
                           : Rules::IdOf(view.Full()->line.At(choice->chosenPlace));
    return ArenaWay{view.Hand()[choice->chosenDomino], place};
}

} // namespace Dominoes::Arena
