// Valid places and the orientation table shared by the human's plays and the computer seats' moves.
#include "Engine/Rules/Placement.h"

#include <array>

namespace Dominoes::Rules {

namespace {

constexpr std::array<PositionInHistory, 4> allEnds{PositionInHistory::Left, PositionInHistory::Right,
                                                   PositionInHistory::Upper, PositionInHistory::Lower};

// Each end's tile, in the order the seats try the ends; NoTile for an arm when arms do not count.
std::array<LineIndex, allEnds.size()> EndTiles(const Line& line, bool withArms) {
    std::array<LineIndex, allEnds.size()> tiles{};
    for (std::size_t i = 0; i < allEnds.size(); ++i) {
        const bool arm = allEnds[i] == PositionInHistory::Upper || allEnds[i] == PositionInHistory::Lower;
        tiles[i] = withArms || !arm ? line.EndTile(allEnds[i]) : NoTile;
    }
    return tiles;
}

// The ends whose end tile is `place`, in the order the seats try them.
FixedList<PositionInHistory, 4> EndsOf(const Line& line, LineIndex place, bool withArms) {
    FixedList<PositionInHistory, 4> ends;
    if (place == NoTile) {
        return ends;
    }
    const auto tiles = EndTiles(line, withArms);
    for (std::size_t i = 0; i < allEnds.size(); ++i) {
        if (tiles[i] == place) {
            ends.push_back(allEnds[i]);
        }
    }
    return ends;
}

// The other value of `tile` than `m` (m itself for a double).
std::int32_t Other(const Tile& tile, std::int32_t m) {
    return tile.FirstValue() == m ? tile.SecondValue() : tile.FirstValue();
}

void OrientOnMainLine(Tile& chosen, const Tile& end, std::int32_t m, bool leftEnd) {
    // On a flat end a double stays upright, crosswise; against an upright double everything lies flat.
    if (!end.IsVertical() && chosen.IsDouble()) {
        chosen.SetUpperLowerValues(m, m);
        return;
    }
    const auto other = Other(chosen, m);
    if (leftEnd) {
        chosen.SetLeftRightValues(other, m);
    } else {
        chosen.SetLeftRightValues(m, other);
    }
}

void OrientOnArm(Tile& chosen, const Tile& end, std::int32_t m, bool topEnd) {
    if (end.IsVertical() && chosen.IsDouble()) {
        chosen.SetLeftRightValues(m, m);
        return;
    }
    const auto other = Other(chosen, m);
    // Along an arm the touching value faces the end tile: below it on the top end, above it on the bottom.
    if (topEnd) {
        chosen.SetUpperLowerValues(other, m);
    } else {
        chosen.SetUpperLowerValues(m, other);
    }
}

} // namespace

PlaceList ListOfValidPlaces(const Line& line, const Tile& playing) {
    PlaceList result;
    if (line.IsEmpty()) {
        return result;
    }
    const bool withArms = line.Mode() == GameMode::AllFives && !line.Vertical().empty();
    FixedList<LineIndex, 4> candidates;
    if (!line.Horizontal().empty()) {
        candidates.push_back(line.Horizontal().front());
        candidates.push_back(line.Horizontal().back());
    }
    if (withArms) {
        candidates.push_back(line.Vertical().front());
        candidates.push_back(line.Vertical().back());
    }
    // Each end's tile is looked up once rather than once per candidate: the seats ask this for every tile
    // of a hand on every turn.
    const auto endTiles = EndTiles(line, withArms);
    for (const auto candidate : candidates) {
        for (std::size_t i = 0; i < allEnds.size(); ++i) {
            if (endTiles[i] == candidate &&
                playing.Has(Line::GetOutsideNumber(line.At(candidate), allEnds[i]))) {
                result.push_back(candidate);
            }
        }
    }
    return result;
}

bool OrientForEnd(Tile& chosen, const Line& line, LineIndex place, PositionInHistory end) {
    if (place == NoTile || line.EndTile(end) != place) {
        return false;
    }
    const Tile& endTile = line.At(place);
    const auto m = Line::GetOutsideNumber(endTile, end);
    if (!chosen.Has(m)) {
        return false;
    }
    switch (end) {
    case PositionInHistory::Left:
    case PositionInHistory::Right:
        OrientOnMainLine(chosen, endTile, m, end == PositionInHistory::Left);
        break;
    case PositionInHistory::Upper:
    case PositionInHistory::Lower:
        OrientOnArm(chosen, endTile, m, end == PositionInHistory::Upper);
        break;
    }
    return true;
}

void OrientOpening(Tile& chosen) {
    if (!chosen.IsDouble()) {
        chosen.SetLeftRightValues(chosen.FirstValue(), chosen.SecondValue());
    }
}

void PlaceDomino(Tile& chosen, const Line& line, LineIndex place) {
    if (place == NoTile) {
        OrientOpening(chosen);
        return;
    }
    for (const auto end : EndsOf(line, place, true)) {
        if (OrientForEnd(chosen, line, place, end)) {
            return;
        }
    }
}

} // namespace Dominoes::Rules
