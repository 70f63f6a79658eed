// Builds lines of play for tests in one line: the opening tile, then hand tiles laid at named ends.
#pragma once

#include "Engine/Rules/Line.h"
#include "Engine/Rules/Placement.h"

#include <stdexcept>

namespace TestSupport {

using Dominoes::Rules::GameMode;
using Dominoes::Rules::Line;
using Dominoes::Rules::LineIndex;
using Dominoes::Rules::PositionInHistory;
using Dominoes::Rules::Tile;

// Opens with the hand tile [a|b] turned as a seat turns an opening tile.
inline Line Open(GameMode mode, int a, int b) {
    Line line(mode);
    auto tile = Tile::Upright(a, b);
    Dominoes::Rules::PlaceDomino(tile, line, Dominoes::Rules::NoTile);
    line.Add(tile, Dominoes::Rules::NoTile);
    return line;
}

// Lays the hand tile [a|b] at `end`, turned by the seat's orientation rules; returns its index.
inline LineIndex Lay(Line& line, int a, int b, PositionInHistory end) {
    auto tile = Tile::Upright(a, b);
    const auto place = line.EndTile(end);
    if (!Dominoes::Rules::OrientForEnd(tile, line, place, end)) {
        throw std::logic_error("test tile does not fit that end");
    }
    return line.Add(tile, place);
}

} // namespace TestSupport
