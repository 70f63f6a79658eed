// What a seat at the table sees, as the expert reads it, and the expert's way found again among the seat's
// tile objects: shared by the expert seat and by the human's hint.
#pragma once

#include "Players/AI/CompactWays.h"
#include "Players/AI/Expert/ExpertObservation.h"
#include "Players/AI/SeatTiles.h"

#include <optional>
#include <vector>

class PlayerController;

namespace AI {

struct SeatSight {
    // The seat's hand in hand order; `seen.hand` views it, so a sight is moved, never copied.
    std::vector<Dominoes::Rules::TileId> hand;
    ExpertObservation seen;

    SeatSight() = default;
    SeatSight(const SeatSight&) = delete;
    SeatSight& operator=(const SeatSight&) = delete;
    SeatSight(SeatSight&&) = default;
    SeatSight& operator=(SeatSight&&) = default;
};

// The seat's own hand, the line, the other seat's tile count, the stock's size and the totals; nothing
// without a table.
std::optional<SeatSight> SightOf(const PlayerController& seat);

// The seat's tile and the line's end tile of `way`; a null tile when either is not on the table.
ChosenTiles TilesOfWay(const CompactWay& way, const PlayerController& seat);

} // namespace AI
