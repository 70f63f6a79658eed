// Tiles as bits: a tile is its identity 0..27 (the same as its picture's index) and a set of tiles is one
// 32-bit word, so the search and the arena hold hands, the stock and the table in a few registers.
#pragma once

#include "Engine/Rules/Tile.h"

#include <array>
#include <bit>
#include <cstdint>

namespace Dominoes::Rules {

using TileId = std::uint8_t;
using TileMask = std::uint32_t;

inline constexpr TileId NoTileId = 0xFF;
inline constexpr TileMask FULL_SET = (1U << NUMTILE) - 1U;

struct TilePips {
    std::int8_t low = 0;
    std::int8_t high = 0;
};

namespace Detail {

// Indexed like SpriteIndexOf: the larger value's block first, 6-6 at 0 and 0-0 at 27.
constexpr std::array<TilePips, NUMTILE> BuildPips() {
    std::array<TilePips, NUMTILE> pips{};
    std::int32_t id = 0;
    for (std::int32_t high = MAXNUM; high >= 0; --high) {
        for (std::int32_t low = high; low >= 0; --low) {
            pips[static_cast<std::size_t>(id++)] = {static_cast<std::int8_t>(low),
                                                    static_cast<std::int8_t>(high)};
        }
    }
    return pips;
}

constexpr std::array<TileMask, MAXNUM + 1> BuildSuits(const std::array<TilePips, NUMTILE>& pips) {
    std::array<TileMask, MAXNUM + 1> suits{};
    for (std::size_t id = 0; id < pips.size(); ++id) {
        suits[static_cast<std::size_t>(pips[id].low)] |= 1U << id;
        suits[static_cast<std::size_t>(pips[id].high)] |= 1U << id;
    }
    return suits;
}

} // namespace Detail

inline constexpr std::array<TilePips, NUMTILE> PIPS_OF = Detail::BuildPips();
// The tiles showing value v on either half.
inline constexpr std::array<TileMask, MAXNUM + 1> SUIT = Detail::BuildSuits(PIPS_OF);

constexpr TileMask BitOf(TileId id) {
    return 1U << id;
}
constexpr bool IsDoubleTile(TileId id) {
    return PIPS_OF[id].low == PIPS_OF[id].high;
}
constexpr std::int32_t PipsOfTile(TileId id) {
    return PIPS_OF[id].low + PIPS_OF[id].high;
}
constexpr bool TileHas(TileId id, std::int32_t value) {
    return PIPS_OF[id].low == value || PIPS_OF[id].high == value;
}
// The tile's value other than `value`; `value` itself for a double.
constexpr std::int32_t OtherValue(TileId id, std::int32_t value) {
    return PIPS_OF[id].low == value ? PIPS_OF[id].high : PIPS_OF[id].low;
}
constexpr std::int32_t CountOf(TileMask mask) {
    return std::popcount(mask);
}
// The lowest tile of a non-empty set.
constexpr TileId FirstOf(TileMask mask) {
    return static_cast<TileId>(std::countr_zero(mask));
}

inline TileId IdOf(const Tile& tile) {
    return static_cast<TileId>(SpriteIndexOf(tile.FirstValue(), tile.SecondValue()));
}
// A tile as dealt: upright with the smaller value on top, as the stock builds the set.
inline Tile DealtTile(TileId id) {
    return Tile::Upright(PIPS_OF[id].low, PIPS_OF[id].high);
}

} // namespace Dominoes::Rules
