// Speed of the arena on one core: greedy against greedy per mode (goals: 1.2 M hands a second in Draw,
// 2.5 M in Block, 0.75 M in All Fives), beside a bare loop written for speed that plays the same rules on
// bit masks with no seats at all, so the ratio between the two is measured on the same machine at once.
#include "Engine/Arena/ArenaRun.h"
#include "Engine/Rules/CompactLine.h"
#include "Engine/Rules/Scoring.h"
#include "Engine/Rules/Stock.h"
#include "Players/AI/Expert/HandSearch.h"

#include <benchmark/benchmark.h>

namespace {

using Dominoes::Rules::CompactLine;
using Dominoes::Rules::GameMode;
using Dominoes::Rules::TileMask;

// Whole games on the bench's own thread, one after another, as one arena worker plays them.
void BM_ArenaGreedyHands(benchmark::State& state) {
    const auto mode = static_cast<GameMode>(state.range(0));
    const Dominoes::Arena::ArenaRequest request{1, mode, {SeatKind::Greedy, SeatKind::Greedy}, 1, 1};
    std::int64_t hands = 0;
    std::int64_t game = 0;
    for (auto _ : state) {
        hands += Dominoes::Arena::ArenaRun::PlayOne(request, game++).hands;
    }
    state.counters["hands/s"] = benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ArenaGreedyHands)
    ->Arg(static_cast<int>(GameMode::Draw))
    ->Arg(static_cast<int>(GameMode::Block))
    ->Arg(static_cast<int>(GameMode::AllFives));

// One hand between two greedy seats with hands as masks and no seats at all: the first of the moves scoring
// most (every move scores 0 outside All Fives); returns the hand's points, so nothing is optimised away.
std::int32_t BareHand(GameMode mode, Dominoes::Rules::DealNumber number) {
    const auto order = Dominoes::Rules::DealOrder(number);
    std::array<TileMask, 2> hands{};
    for (std::size_t i = 0; i < 2 * Dominoes::Rules::NUMDEAL; ++i) {
        hands[i / Dominoes::Rules::NUMDEAL] |= Dominoes::Rules::BitOf(order[i]);
    }
    std::size_t next = 2 * Dominoes::Rules::NUMDEAL;
    CompactLine line(mode);
    std::int32_t points = 0;
    for (std::int32_t seat = 0, passes = 0; passes < 2; seat = 1 - seat) {
        auto& hand = hands[static_cast<std::size_t>(seat)];
        while (!line.IsEmpty() && (hand & line.Playable()) == 0 && mode != GameMode::Block &&
               next < order.size()) {
            hand |= Dominoes::Rules::BitOf(order[next++]);
        }
        const auto moves = AI::MovesOf(line, hand);
        if (moves.empty()) {
            ++passes;
            continue;
        }
        passes = 0;
        auto best = moves[0];
        std::int32_t bestPoints = -1;
        for (const auto& move : moves) {
            const auto count =
                move.end ? line.CountAfter(move.tile, *move.end) : Dominoes::Rules::PipsOfTile(move.tile);
            const auto score = mode == GameMode::AllFives ? Dominoes::Rules::PointsOfCount(count) : 0;
            if (score > bestPoints) {
                best = move;
                bestPoints = score;
            }
        }
        if (best.end) {
            line.Lay(best.tile, *best.end);
        } else {
            line.Open(best.tile);
        }
        hand &= ~Dominoes::Rules::BitOf(best.tile);
        points += bestPoints;
        if (hand == 0) {
            break;
        }
    }
    return points;
}

void BM_BareBitmaskHands(benchmark::State& state) {
    const auto mode = static_cast<GameMode>(state.range(0));
    Dominoes::Rules::DealNumber number = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BareHand(mode, number++));
    }
    state.counters["hands/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BareBitmaskHands)
    ->Arg(static_cast<int>(GameMode::Draw))
    ->Arg(static_cast<int>(GameMode::Block))
    ->Arg(static_cast<int>(GameMode::AllFives));

} // namespace
