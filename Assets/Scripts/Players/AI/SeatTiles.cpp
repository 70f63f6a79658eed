// Copying a hand's values and finding a way's tiles again by position in the hand and in the line; an empty
// slot in a hand is skipped on both sides so the positions keep agreeing.
#include "Players/AI/SeatTiles.h"

#include "Engine/Controller/DominoController.h"
#include "Engine/Controller/HistoryController.h"
#include "Players/IGameController.h"
#include "Players/PlayerController.h"

namespace AI {

Dominoes::Rules::Hand HandValues(std::span<DominoController* const> hand) {
    Dominoes::Rules::Hand values;
    for (const auto* tile : hand) {
        if (tile != nullptr && !values.full()) {
            values.push_back(tile->GetTile());
        }
    }
    return values;
}

ChosenTiles TilesOf(const ChosenWayToPlay& way, std::span<DominoController* const> hand,
                    const HistoryController& history) {
    ChosenTiles tiles;
    // Counted as HandValues counts, past any empty slot.
    std::size_t position = 0;
    for (auto* tile : hand) {
        if (tile != nullptr && position++ == way.chosenDomino) {
            tiles.chosenDomino = tile;
            break;
        }
    }
    tiles.chosenPlace = history.TileAt(way.chosenPlace);
    return tiles;
}

const Dominoes::Rules::Line& SeatLine(const PlayerController& seat, Dominoes::Rules::Line& scratch) {
    const auto& line = seat.history()->GetLine();
    return seat.gameController() != nullptr ? LineInMode(line, seat.gameController()->mode(), scratch) : line;
}

PlacesToPlayMap SeatPlacesToPlay(const PlayerController& seat) {
    if (seat.history() == nullptr) {
        return {};
    }
    Dominoes::Rules::Line scratch;
    return PlacesToPlay(HandValues(seat.dominoControllers()).Items(), SeatLine(seat, scratch));
}

} // namespace AI
