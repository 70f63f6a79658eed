// A computer seat of a given kind put in place of seat `index` of a SeatTable, wired as the match
// controller wires its seats, and a legal chain of tiles laid on the table's line.
#pragma once

#include "Engine/Rules/Tile.h"
#include "support/SeatTable.h"

#include <bitset>
#include <cstddef>
#include <vector>

namespace TestSupport {

// A frame with its routine step, which the computer seats' think delays and slow draws run in.
inline void Frame(SeatTable& table) {
    table.NextFrame();
    table.scheduler.RunDue();
}

template <class Seat>
Seat* SeatOfKind(SeatTable& table, int index) {
    auto* seat = table.graph.CreateObject("Opponent")->AddComponent<Seat>();
    table.Seat(*seat, index);
    if (table.human == nullptr || index == 0) {
        table.human = table.seats.front();
    }
    return seat;
}

// Lays `count` tiles end to end, each against the last one laid, skipping the tiles in `keep`; returns the
// values laid, in order. Without a spinner (Draw and Block) the line stays one chain.
inline std::vector<std::pair<int, int>> LayChain(SeatTable& table, int count,
                                                 const std::vector<std::pair<int, int>>& keep = {}) {
    std::bitset<Dominoes::Rules::NUMTILE> used;
    for (const auto& [a, b] : keep) {
        used.set(static_cast<std::size_t>(Dominoes::Rules::SpriteIndexOf(a, b)));
    }
    std::vector<std::pair<int, int>> chain;
    // Depth-first: the set's graph has an Euler circuit, so a dead end only needs a step back.
    const auto extend = [&](auto&& self, int open) -> bool {
        if (static_cast<int>(chain.size()) == count) {
            return true;
        }
        for (int next = 0; next <= Dominoes::Rules::MAXNUM; ++next) {
            const auto index = static_cast<std::size_t>(Dominoes::Rules::SpriteIndexOf(open, next));
            if (used.test(index)) {
                continue;
            }
            used.set(index);
            chain.emplace_back(open, next);
            if (self(self, next)) {
                return true;
            }
            chain.pop_back();
            used.reset(index);
        }
        return false;
    };
    extend(extend, 0);
    DominoController* last = nullptr;
    for (const auto& [a, b] : chain) {
        last = last == nullptr ? table.Open(a, b) : table.Lay(a, b, last);
    }
    return chain;
}

} // namespace TestSupport
