// Tiles are matched by identity: the expert names tiles, the table holds objects.
#include "Players/AI/Expert/SeatSight.h"

#include "Engine/Controller/DominoController.h"
#include "Engine/Controller/HistoryController.h"
#include "Engine/Controller/MatchRecords.h"
#include "Engine/Controller/TileController.h"
#include "Players/AI/SeatTurn.h"
#include "Players/IGameController.h"
#include "Players/PlayerController.h"

#include <algorithm>

namespace AI {

namespace {

// The seat's position is found by its address in the players' list; a seat not in that list reads
// as 0, the same answer the first player gets.
std::int32_t SeatIndex(const PlayerController& seat) {
    const auto players = seat.gameController()->players();
    const auto at = std::find(players.begin(), players.end(), &seat);
    return at == players.end() ? 0 : static_cast<std::int32_t>(at - players.begin());
}

// The match seats two: the expert's totals are by seat, seat 0 first.
std::array<std::int32_t, 2> Totals(const PlayerController& seat) {
    const auto* records = seat.gameController()->records();
    const auto players = seat.gameController()->players().size();
    std::array<std::int32_t, 2> totals{};
    // Without records the loop never runs and both totals stay 0; the smaller of the two sizes
    // keeps a third player's score from being written past the array.
    for (std::size_t i = 0; records != nullptr && i < std::min(players, totals.size()); ++i) {
        totals[i] = records->totalscore(static_cast<std::int32_t>(i));
    }
    return totals;
}

// The horizontal tiles are searched before the vertical ones and the first match is returned; null
// means the id is on neither.
DominoController* LineTileWithId(const HistoryController& history, Dominoes::Rules::TileId id) {
    for (const auto& list : {history.horizontalDominoes(), history.verticalDominoes()}) {
        for (auto* tile : list) {
            if (tile != nullptr && Dominoes::Rules::IdOf(tile->GetTile()) == id) {
                return tile;
            }
        }
    }
    return nullptr;
}

} // namespace

std::optional<SeatSight> SightOf(const PlayerController& seat) {
    if (seat.gameController() == nullptr || seat.history() == nullptr) {
        return std::nullopt;
    }
    SeatSight sight;
    // Empty slots are skipped, so the hand can be shorter than the seat's list of controllers.
    for (const auto* tile : seat.dominoControllers()) {
        if (tile != nullptr) {
            sight.hand.push_back(Dominoes::Rules::IdOf(tile->GetTile()));
        }
    }
    Dominoes::Rules::Line scratch;
    const auto* other = FirstOtherSeat(seat);
    auto& seen = sight.seen;
    seen.mode = seat.gameController()->mode();
    // An index above 1 is held at 1, so it stays valid for the two totals.
    seen.seat = std::min(SeatIndex(seat), 1);
    // This must come after the hand is filled: `seen.hand` views the vector's storage, and a later
    // push_back could move that storage. Returning the sight moves the vector, which keeps the
    // storage in place.
    seen.hand = sight.hand;
    seen.line = Dominoes::Rules::CompactLine::Of(SeatLine(seat, scratch));
    seen.opponentTiles = other == nullptr ? 0 : static_cast<std::int32_t>(other->dominoControllers().size());
    seen.stockTiles =
        seat.tileController() == nullptr ? 0 : seat.tileController()->GetStock().DrawableCount();
    seen.totals = Totals(seat);
    seen.winScore = seat.gameController()->winScore();
    return sight;
}

// For an opening tile `way.place` is NoTileId and `chosenPlace` stays unset, so a caller must
// check `way.place` before reading a null place as a failure, as the expert's play step does.
ChosenTiles TilesOfWay(const CompactWay& way, const PlayerController& seat) {
    ChosenTiles tiles;
    for (auto* tile : seat.dominoControllers()) {
        if (tile != nullptr && Dominoes::Rules::IdOf(tile->GetTile()) == way.tile) {
            tiles.chosenDomino = tile;
        }
    }
    if (way.place != Dominoes::Rules::NoTileId && seat.history() != nullptr) {
        tiles.chosenPlace = LineTileWithId(*seat.history(), way.place);
    }
    return tiles;
}

} // namespace AI
