// Where every deal comes from: a game's seed gives a source of deal numbers, one drawn per hand, and a deal
// number alone gives the hand's deal, so any hand can be dealt again from its number.
#pragma once

#include "Engine2D/Random.h"

#include <cstdint>

namespace Dominoes::Rules {

using DealNumber = std::uint32_t;

// Game `game` (from 0) of a run seeded with `runSeed`: a run of one game at seed S + i plays game i of a
// run at seed S.
constexpr std::uint64_t GameSeed(std::uint64_t runSeed, std::uint64_t game) {
    return runSeed + game;
}

// The deal numbers of a game, in hand order; kept apart from every other draw (think delays, searches), so
// the deals of a seed are the same whatever else the table draws.
Engine2D::Random DealNumberSource(std::uint64_t gameSeed);

inline DealNumber NextDealNumber(Engine2D::Random& source) {
    return source.NextUInt();
}

} // namespace Dominoes::Rules
