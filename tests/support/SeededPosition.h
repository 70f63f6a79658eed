// Finds positions for computer-seat tests and benchmarks: a seeded random hand stopped when the table holds
// a given number of tiles, with every tile not on the line as the seat's hand.
#pragma once

#include "Engine/Rules/Line.h"
#include "Engine/Rules/Tile.h"
#include "support/RandomPlay.h"

#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace TestSupport {

struct SeededPosition {
    Dominoes::Rules::Line line;
    std::vector<Dominoes::Rules::Tile> hand;
};

// Tiles laid on `line`, the spinner once.
inline std::int32_t LaidTiles(const Dominoes::Rules::Line& line) {
    return static_cast<std::int32_t>(line.TileCount());
}

// The first position (seeds 1, 2, ...) with `tiles` tiles down that `wanted` accepts; nothing within 2,000.
inline std::optional<SeededPosition>
FindSeededPosition(Dominoes::Rules::GameMode mode, std::int32_t tiles,
                   const std::function<bool(const SeededPosition&)>& wanted) {
    using namespace Dominoes::Rules;
    for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
        RandomPlay play(mode, 4, seed);
        std::optional<SeededPosition> found;
        play.PlayHand([&](const RandomPlay& state) {
            if (found || LaidTiles(state.line) != tiles) {
                return;
            }
            std::bitset<NUMTILE> onLine;
            for (std::size_t i = 0; i < state.line.TileCount(); ++i) {
                onLine.set(static_cast<std::size_t>(state.line.At(static_cast<LineIndex>(i)).spriteIndex));
            }
            SeededPosition position{state.line, {}};
            for (std::int32_t high = 0; high <= MAXNUM; ++high) {
                for (std::int32_t low = 0; low <= high; ++low) {
                    if (!onLine.test(static_cast<std::size_t>(SpriteIndexOf(low, high)))) {
                        position.hand.push_back(Tile::Upright(high, low));
                    }
                }
            }
            if (wanted(position)) {
                found = position;
            }
        });
        if (found) {
            return found;
        }
    }
    return std::nullopt;
}

} // namespace TestSupport
