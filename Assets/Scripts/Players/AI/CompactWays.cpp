// Outside All Fives every way scores 0, so the greedy choice is the last way in candidate order, found from
// the back of the hand without scoring anything.
#include "Players/AI/CompactWays.h"

namespace AI {

using Dominoes::Rules::CompactLine;
using Dominoes::Rules::NoTileId;
using Dominoes::Rules::TileId;

std::int32_t CompactPointsOf(const CompactLine& line, const CompactWay& way) {
    if (line.Mode() != Dominoes::Rules::GameMode::AllFives) {
        return 0;
    }
    if (way.place == NoTileId) {
        return Dominoes::Rules::PointsOfCount(Dominoes::Rules::PipsOfTile(way.tile));
    }
    const auto end = line.EndFor(way.tile, way.place);
    return end ? Dominoes::Rules::PointsOfCount(line.CountAfter(way.tile, *end)) : 0;
}

std::optional<CompactWay> GreedyCompactChoice(std::span<const TileId> hand, const CompactLine& line) {
    if (line.Mode() == Dominoes::Rules::GameMode::AllFives) {
        return LastBestCompactWay(hand, line,
                                  [&line](const CompactWay& way) { return CompactPointsOf(line, way); });
    }
    const auto playable = line.Playable();
    for (auto it = hand.rbegin(); it != hand.rend(); ++it) {
        if ((playable & Dominoes::Rules::BitOf(*it)) == 0) {
            continue;
        }
        if (line.IsEmpty()) {
            return CompactWay{*it, NoTileId};
        }
        // Without the arms the places end with the right end's tile whenever the tile fits it there (a
        // lone tile is both ends), else with the left end's.
        const auto& right = line.EndAt(Dominoes::Rules::PositionInHistory::Right);
        const auto& left = line.EndAt(Dominoes::Rules::PositionInHistory::Left);
        return CompactWay{*it, Dominoes::Rules::TileHas(*it, right.value) ? right.tile : left.tile};
    }
    return std::nullopt;
}

} // namespace AI
