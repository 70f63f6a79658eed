// Where a hand tile may go on the line and how it is turned to fit the end it goes to.
#pragma once

#include "Engine/Rules/FixedList.h"
#include "Engine/Rules/Line.h"
#include "Engine/Rules/Tile.h"

namespace Dominoes::Rules {

// Up to four candidates, each tested at each of its up to four end identities.
using PlaceList = FixedList<LineIndex, 16>;

// Every end tile `playing` can join, with the repeats the seats rely on: a lone tile is offered once per
// end it has, and the arms' ends are candidates only in All Fives. Empty means no place at all.
PlaceList ListOfValidPlaces(const Line& line, const Tile& playing);

// Turns `chosen` (its two values in either orientation) to join the end tile `place` at `end`; false, with
// `chosen` unchanged, when it does not fit there or `place` is not that end's tile.
bool OrientForEnd(Tile& chosen, const Line& line, LineIndex place, PositionInHistory end);

// The opening tile of a hand: a double stays upright (crosswise) and any other tile lies flat, its first
// value on the left.
void OrientOpening(Tile& chosen);

// Turns `chosen` for the end tile `place`, trying the ends `place` is in the order left, right, top, bottom.
// With no place it is the opening tile (OrientOpening).
void PlaceDomino(Tile& chosen, const Line& line, LineIndex place);

} // namespace Dominoes::Rules
