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
        return CompactWay{*it, line.ValidPlaces(*it).back()};
    }
    return std::nullopt;
}

} // namespace AI
