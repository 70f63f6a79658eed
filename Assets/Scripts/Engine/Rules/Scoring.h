// Points: the All Fives count of the open ends, the points of a play and its preview, and the end of a hand
// or of a game.
#pragma once

#include "Engine/Rules/Line.h"
#include "Engine/Rules/Tile.h"

#include <cstdint>
#include <optional>
#include <span>

namespace Dominoes::Rules {

// The sum of the open ends, a double at an end counting both halves and the spinner's bare sides nothing.
std::int32_t AllFivesCount(const Line& line);
// A count scores itself when it is a positive multiple of five, else nothing.
std::int32_t PointsOfCount(std::int32_t count);

// The value the two tiles share, trying (chosen first, clicked first), (chosen first, clicked second),
// (chosen second, clicked first), (chosen second, clicked second); 0 when they share none.
std::int32_t CompareValueDomino(const Tile& clickedDomino, const Tile& chosenDomino);
// The All Fives count after laying `clickedDomino` against the end tile `chosenDomino` (NoTile on an empty
// table), worked out without laying it.
std::int32_t GetSumDominoeClickedAllFives(const Line& line, const Tile& clickedDomino,
                                          LineIndex chosenDomino);

struct HandResult {
    std::int32_t winner = -1;
    // The sum of every seat's pips, which the winner is credited less its own.
    std::int32_t totalPips = 0;
};

// Every seat passed: the lowest pip count among the seats in the game wins, ties to the earlier seat.
std::optional<HandResult> BlockedHandResult(std::span<const std::int32_t> pips, std::span<const bool> inGame);
// The first seat holding the highest total, once that total reaches `winScore`.
std::optional<std::int32_t> GameWinner(std::span<const std::int32_t> totals, std::int32_t winScore);

} // namespace Dominoes::Rules
