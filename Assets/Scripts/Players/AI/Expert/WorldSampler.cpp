// Choosing k of n tiles is a partial shuffle of the n; the stock is a full one.
#include "Players/AI/Expert/WorldSampler.h"

#include "Engine/Rules/Scoring.h"
#include "Players/AI/Expert/HandSearch.h"

#include <algorithm>

namespace AI {

using Dominoes::Rules::TileId;
using Dominoes::Rules::TileMask;

namespace {

// Only the first `count` entries mean anything; the rest keep their default value.
struct Pool {
    std::array<TileId, Dominoes::Rules::NUMTILE> tiles{};
    std::int32_t count = 0;
};

Pool PoolOf(TileMask mask) {
    Pool pool;
    // Each pass clears the lowest set bit, so a mask of 0b10110 takes three passes and an empty
    // mask gives an empty pool.
    for (; mask != 0; mask &= mask - 1) {
        pool.tiles[static_cast<std::size_t>(pool.count++)] = Dominoes::Rules::FirstOf(mask);
    }
    return pool;
}

// Moves `take` tiles of the pool, chosen at random, to its front.
void ShuffleFront(Pool& pool, std::int32_t take, Engine2D::Random& random) {
    // Drawing from `i` onwards leaves the tiles already chosen where they are; `take` must not
    // exceed the pool's count.
    for (std::int32_t i = 0; i < take; ++i) {
        const auto j = random.Range(i, pool.count);
        std::swap(pool.tiles[static_cast<std::size_t>(i)], pool.tiles[static_cast<std::size_t>(j)]);
    }
}

} // namespace

std::optional<SampledWorld> SampleWorld(TileMask hidden, const OpponentInference::Groups& groups,
                                        Engine2D::Random& random) {
    SampledWorld world;
    TileMask left = hidden;
    // Order matters: if the first group may hold only tile A and the second A or B, filling the
    // second first could use up A and fail a deal that exists. Each tile taken leaves `left`, so
    // no two groups share one. A group whose count has dropped to 0 takes nothing.
    for (const auto& group : groups) {
        auto pool = PoolOf(left & ~group.forbidden);
        if (pool.count < group.count) {
            return std::nullopt;
        }
        ShuffleFront(pool, group.count, random);
        for (std::int32_t i = 0; i < group.count; ++i) {
            const auto tile = pool.tiles[static_cast<std::size_t>(i)];
            world.opponent |= Dominoes::Rules::BitOf(tile);
            left &= ~Dominoes::Rules::BitOf(tile);
        }
    }
    auto stock = PoolOf(left);
    ShuffleFront(stock, stock.count, random);
    world.stock = stock.tiles;
    world.stockCount = stock.count;
    return world;
}

void ReshuffleStock(SampledWorld& world, Engine2D::Random& random) {
    // The last tile has nothing left to swap with, so a stock of one or none is left alone without
    // a random draw.
    for (std::int32_t i = 0; i + 1 < world.stockCount; ++i) {
        const auto j = random.Range(i, world.stockCount);
        std::swap(world.stock[static_cast<std::size_t>(i)], world.stock[static_cast<std::size_t>(j)]);
    }
}

double ChoiceLikelihood(TileMask opponent, const OpponentInference::Choices& choices) {
    double likelihood = 1.0;
    // Going back from the last choice, the hand grows by each tile laid since.
    TileMask hand = opponent;
    // If the hand is now {A} and B then C were laid, C is judged against {A, C} and B against {A,
    // B, C}. The tile is added before the moves are listed because it was still in hand when
    // chosen.
    for (auto it = choices.end(); it != choices.begin();) {
        --it;
        hand |= Dominoes::Rules::BitOf(it->tile);
        std::int32_t best = 0;
        for (const auto& move : MovesOf(it->before, hand)) {
            best = std::max(
                best, move.end ? Dominoes::Rules::PointsOfCount(it->before.CountAfter(move.tile, *move.end))
                               : Dominoes::Rules::PointsOfCount(Dominoes::Rules::PipsOfTile(move.tile)));
        }
        // The size of the gap does not count, only that there is one: two such choices give 0.05 *
        // 0.05 = 0.0025, and with no choices the result is 1.
        if (it->scored < best) {
            likelihood *= PASSED_UP_POINTS;
        }
    }
    return likelihood;
}

} // namespace AI
