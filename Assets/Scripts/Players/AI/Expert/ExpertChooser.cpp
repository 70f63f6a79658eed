// Sampling, searching and averaging; the seed of a decision mixes the seat's seed with everything seen.
#include "Players/AI/Expert/ExpertChooser.h"

#include "Engine2D/Random.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace AI {

using Dominoes::Rules::TileMask;

namespace {

// SplitMix64's step, to fold values into a seed.
std::uint64_t Fold(std::uint64_t hash, std::uint64_t value) {
    hash ^= value + 0x9E3779B97F4A7C15ULL + (hash << 6U) + (hash >> 2U);
    hash = (hash ^ (hash >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    hash = (hash ^ (hash >> 27U)) * 0x94D049BB133111EBULL;
    return hash ^ (hash >> 31U);
}

CompactWay WayOf(const SearchMove& move, const Dominoes::Rules::CompactLine& line) {
    return {move.tile, move.end ? line.EndAt(*move.end).tile : Dominoes::Rules::NoTileId};
}

// Orders deals by their hidden tiles, the stock's order included.
bool WorldBefore(const SampledWorld& a, const SampledWorld& b) {
    if (a.opponent != b.opponent) {
        return a.opponent < b.opponent;
    }
    return std::lexicographical_compare(a.stock.begin(), a.stock.begin() + a.stockCount, b.stock.begin(),
                                        b.stock.begin() + b.stockCount);
}

// Each deal once, with how many times it was drawn: a deal's search gives the same values every time, so a
// deal drawn again is counted again rather than searched again.
std::vector<std::pair<SampledWorld, std::int32_t>> Distinct(std::vector<SampledWorld> worlds) {
    std::sort(worlds.begin(), worlds.end(), WorldBefore);
    std::vector<std::pair<SampledWorld, std::int32_t>> distinct;
    for (const auto& world : worlds) {
        if (!distinct.empty() && !WorldBefore(distinct.back().first, world)) {
            ++distinct.back().second;
        } else {
            distinct.emplace_back(world, 1);
        }
    }
    return distinct;
}

} // namespace

ExpertBudget ExpertBudget::ForMode(Dominoes::Rules::GameMode mode) {
    // One ply, then both seats play out by the points rule: a reply searched in a deal knows this hand and
    // the stock, and plays against them as the other seat never can, so every ply searched past the first
    // made the choice worse. The steps go to four times the deals instead.
    constexpr ExpertBudget allFives{1024, 1, 600'000, 8};
    return mode == Dominoes::Rules::GameMode::AllFives ? allFives : ExpertBudget{};
}

ExpertChooser::ExpertChooser(std::uint64_t seed, ExpertBudget budget) : _seed(seed), _budget(budget) {}

std::uint64_t ExpertChooser::DecisionSeed(const ExpertObservation& seen) const {
    auto hash = Fold(_seed, seen.HandMask());
    hash = Fold(hash, seen.line.OnTable());
    for (const auto end :
         {Dominoes::Rules::PositionInHistory::Left, Dominoes::Rules::PositionInHistory::Right,
          Dominoes::Rules::PositionInHistory::Upper, Dominoes::Rules::PositionInHistory::Lower}) {
        const auto& at = seen.line.EndAt(end);
        hash = Fold(hash, (static_cast<std::uint64_t>(at.tile) << 8U) | static_cast<std::uint8_t>(at.value));
    }
    hash = Fold(hash, static_cast<std::uint64_t>(seen.opponentTiles) << 8U |
                          static_cast<std::uint64_t>(seen.stockTiles));
    hash = Fold(hash, static_cast<std::uint64_t>(seen.totals[0]) << 16U |
                          static_cast<std::uint64_t>(seen.totals[1]));
    for (const auto& group : _inference.OpponentGroups()) {
        hash = Fold(hash, static_cast<std::uint64_t>(group.forbidden) << 8U |
                              static_cast<std::uint64_t>(group.count));
    }
    return hash;
}

std::vector<SampledWorld> ExpertChooser::Worlds(const ExpertObservation& seen,
                                                Engine2D::Random& random) const {
    const TileMask hidden = OpponentInference::Hidden(seen);
    OpponentInference::Groups unknown;
    unknown.push_back({seen.opponentTiles, 0U});
    const auto& choices = _inference.OpponentChoices();
    const auto wanted = std::max(1, _budget.worlds);
    const auto drawn = choices.empty() ? wanted : wanted * std::max(1, _budget.candidatesPerWorld);
    std::vector<SampledWorld> pool;
    std::vector<double> weights;
    for (std::int32_t i = 0; i < drawn; ++i) {
        auto world = SampleWorld(hidden, _inference.OpponentGroups(), random);
        if (!world) {
            world = SampleWorld(hidden, unknown, random);
        }
        if (!world) {
            break;
        }
        weights.push_back(choices.empty() ? 1.0 : ChoiceLikelihood(world->opponent, choices));
        pool.push_back(*world);
    }
    if (choices.empty() || pool.empty()) {
        return pool;
    }
    // Systematic resampling: one draw, then evenly spaced picks through the cumulated weights.
    double total = 0.0;
    for (const auto weight : weights) {
        total += weight;
    }
    const double step = total / wanted;
    double target = random.NextDouble() * step;
    double cumulated = weights[0];
    std::size_t at = 0;
    std::vector<SampledWorld> worlds;
    for (std::int32_t w = 0; w < wanted; ++w, target += step) {
        const auto before = at;
        while (cumulated < target && at + 1 < pool.size()) {
            cumulated += weights[++at];
        }
        worlds.push_back(pool[at]);
        if (w > 0 && at == before) {
            // A deal picked again is searched with its stock in another order.
            ReshuffleStock(worlds.back(), random);
        }
    }
    return worlds;
}

std::size_t ExpertChooser::BestMove(const ExpertObservation& seen, const SearchMoves& moves) const {
    Engine2D::Random random(DecisionSeed(seen));
    const HandSearchSetup setup{seen.mode, seen.seat, seen.totals, seen.winScore};
    std::vector<double> sums(moves.size(), 0.0);
    std::vector<double> values(moves.size(), 0.0);
    const auto worlds = Distinct(Worlds(seen, random));
    std::int64_t drawn = 0;
    for (const auto& entry : worlds) {
        drawn += entry.second;
    }
    const auto stepsPerWorld = std::max<std::int64_t>(1, _budget.steps / std::max<std::int64_t>(1, drawn));
    for (const auto& [world, draws] : worlds) {
        HandSearch search(setup, world);
        search.ValueMoves(seen.line, seen.HandMask(), moves.Items(), _budget.depth, stepsPerWorld, values);
        for (std::size_t i = 0; i < moves.size(); ++i) {
            sums[i] += values[i] * static_cast<double>(draws);
        }
    }
    std::size_t best = 0;
    for (std::size_t i = 1; i < moves.size(); ++i) {
        if (sums[i] > sums[best]) {
            best = i;
        }
    }
    return best;
}

std::optional<CompactWay> ExpertChooser::Choose(const ExpertObservation& seen, bool newGame) {
    _inference.CatchUp(seen, newGame);
    const auto moves = MovesOf(seen.line, seen.HandMask());
    if (moves.empty()) {
        return std::nullopt;
    }
    const auto best = moves.size() == 1 ? 0 : BestMove(seen, moves);
    const auto way = WayOf(moves[best], seen.line);
    auto after = seen.line;
    after.Play(way.tile, way.place);
    _inference.Moved(after, seen.opponentTiles);
    return way;
}

void ExpertChooser::Passed(const ExpertObservation& seen) {
    _inference.CatchUp(seen, false);
    _inference.Moved(seen.line, seen.opponentTiles);
}

} // namespace AI
