// The choice every computer seat makes: order the ways by a key, keeping equal keys in candidate order, and
// play the last one; that is the last way holding the highest key, found in one pass.
#pragma once

#include "Players/AI/WaysToPlay.h"

#include <optional>

namespace AI {

// `keyOf` depends on the way alone, so a way repeated at once (a tile meeting one end tile at several of its
// ends, as around a lone spinner) keeps the key just worked out instead of laying it again on a scratch line.
template <class KeyOf>
std::optional<ChosenWayToPlay> LastBest(const WayList& ways, KeyOf keyOf) {
    std::optional<ChosenWayToPlay> best;
    decltype(keyOf(ways[0])) bestKey{};
    decltype(keyOf(ways[0])) key{};
    const ChosenWayToPlay* previous = nullptr;
    for (const auto& way : ways) {
        if (previous == nullptr || !(way == *previous)) {
            key = keyOf(way);
        }
        previous = &way;
        if (!best || !(key < bestKey)) {
            best = way;
            bestKey = key;
        }
    }
    return best;
}

} // namespace AI
