// A deal of the hidden tiles that agrees with what the expert saw: the other hand filled group by group,
// most constrained first, from the tiles each group may hold, and the rest in the stock in random order.
#pragma once

#include "Engine/Rules/TileMask.h"
#include "Engine2D/Random.h"
#include "Players/AI/Expert/OpponentInference.h"

#include <array>
#include <cstdint>
#include <optional>

namespace AI {

struct SampledWorld {
    Dominoes::Rules::TileMask opponent = 0;
    // The stock in the order it will be drawn.
    std::array<Dominoes::Rules::TileId, Dominoes::Rules::NUMTILE> stock{};
    std::int32_t stockCount = 0;
};

// Nothing when the groups cannot be filled from `hidden` (what was inferred contradicts itself); `hidden`
// holds exactly the other hand's and the stock's tiles.
std::optional<SampledWorld> SampleWorld(Dominoes::Rules::TileMask hidden,
                                        const OpponentInference::Groups& groups, Engine2D::Random& random);

// The same deal with the stock in a new random order.
void ReshuffleStock(SampledWorld& world, Engine2D::Random& random);

// How likely the other seat's choices are had it held `opponent`: a choice that scored less than the best
// its hand then allowed counts `PASSED_UP_POINTS` against the deal (seats take their points, mostly).
double ChoiceLikelihood(Dominoes::Rules::TileMask opponent, const OpponentInference::Choices& choices);

inline constexpr double PASSED_UP_POINTS = 0.05;

} // namespace AI
