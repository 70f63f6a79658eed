// A seat's hand as a plain value, in the order its tiles were dealt or drawn, and the questions asked of it.
#pragma once

#include "Engine/Rules/FixedList.h"
#include "Engine/Rules/Line.h"
#include "Engine/Rules/Tile.h"

#include <cstdint>
#include <span>

namespace Dominoes::Rules {

using Hand = FixedList<Tile, NUMTILE>;

// Some tile of the hand joins the line; never on an empty line, which has no end yet.
bool HasCardToPlay(std::span<const Tile> hand, const Line& line);
// Index of the highest double in the hand, or -1 without a double.
std::int32_t FindMaxDoubleEnd(std::span<const Tile> hand);
// The pips left in the hand.
std::int32_t GetHandScore(std::span<const Tile> hand);

} // namespace Dominoes::Rules
