// The choice every computer seat makes: order the ways by a key, keeping equal keys in candidate order, and
// play the last one; that is the last way holding the highest key, found in one pass.
#pragma once

#include "Players/AI/WaysToPlay.h"

#include <optional>

namespace AI {

template <class KeyOf>
std::optional<ChosenWayToPlay> LastBest(const WayList& ways, KeyOf keyOf) {
    std::optional<ChosenWayToPlay> best;
    decltype(keyOf(ways[0])) bestKey{};
    for (const auto& way : ways) {
        const auto key = keyOf(way);
        if (!best || !(key < bestKey)) {
            best = way;
            bestKey = key;
        }
    }
    return best;
}

} // namespace AI
