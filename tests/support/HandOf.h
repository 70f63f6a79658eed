// Builds a seat's hand for tests in one line: upright tiles [a|b] in the order given.
#pragma once

#include "Engine/Rules/Tile.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace TestSupport {

inline std::vector<Dominoes::Rules::Tile> HandOf(std::initializer_list<std::pair<int, int>> tiles) {
    std::vector<Dominoes::Rules::Tile> hand;
    for (const auto& [a, b] : tiles) {
        hand.push_back(Dominoes::Rules::Tile::Upright(a, b));
    }
    return hand;
}

} // namespace TestSupport
