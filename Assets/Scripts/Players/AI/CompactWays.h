// The computer seats' choice on the compact line: the ways in candidate order (each hand tile in hand order
// at each of its places, repeats included), the last way holding the highest key, and the greedy key.
#pragma once

#include "Engine/Rules/CompactLine.h"
#include "Engine/Rules/Scoring.h"

#include <optional>
#include <span>

namespace AI {

struct CompactWay {
    Dominoes::Rules::TileId tile = Dominoes::Rules::NoTileId;
    // NoTileId for the opening tile.
    Dominoes::Rules::TileId place = Dominoes::Rules::NoTileId;
    friend bool operator==(const CompactWay&, const CompactWay&) = default;
};

// As LastBest over WaysToPlay: equal ways in a row change nothing, so each candidate end tile is weighed
// once, and a place met again keeps the key just worked out.
template <class KeyOf>
std::optional<CompactWay> LastBestCompactWay(std::span<const Dominoes::Rules::TileId> hand,
                                             const Dominoes::Rules::CompactLine& line, KeyOf keyOf) {
    std::optional<CompactWay> best;
    decltype(keyOf(CompactWay{})) bestKey{};
    const auto consider = [&](const CompactWay& way, const auto& key) {
        if (!best || !(key < bestKey)) {
            best = way;
            bestKey = key;
        }
    };
    const auto playable = line.Playable();
    for (const auto tile : hand) {
        if (line.IsEmpty()) {
            const CompactWay way{tile, Dominoes::Rules::NoTileId};
            consider(way, keyOf(way));
            continue;
        }
        // A tile that fits no end has no place.
        if ((playable & Dominoes::Rules::BitOf(tile)) == 0) {
            continue;
        }
        auto previous = Dominoes::Rules::NoTileId;
        decltype(keyOf(CompactWay{})) key{};
        line.ForEachPlace(tile, [&](Dominoes::Rules::TileId place) {
            const CompactWay way{tile, place};
            if (place != previous) {
                key = keyOf(way);
                previous = place;
            }
            consider(way, key);
        });
    }
    return best;
}

// The points a way makes in All Fives (the count after it, when a positive multiple of five); 0 elsewhere.
std::int32_t CompactPointsOf(const Dominoes::Rules::CompactLine& line, const CompactWay& way);

// The greedy seat's choice: the most points, the last such way in candidate order; nothing without a way.
std::optional<CompactWay> GreedyCompactChoice(std::span<const Dominoes::Rules::TileId> hand,
                                              const Dominoes::Rules::CompactLine& line);

} // namespace AI
