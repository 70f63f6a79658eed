// Speed of the arena: greedy against greedy per mode on one core (goals: 1.2 M hands a second in Draw,
// 2.5 M in Block, 0.75 M in All Fives) and on every core, beside a bare loop written for speed that plays
// the same rules on bit masks with no seats at all, so the ratio is measured on the same machine at once.
#include "BareHands.h"
#include "Engine/Arena/ArenaRun.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <thread>

namespace {

using Dominoes::Rules::GameMode;

// Whole games on every core through the arena's own threads, a batch per iteration: against the one-core
// figure above, how near to linear the arena grows.
void BM_ArenaGreedyHandsAllThreads(benchmark::State& state) {
    const auto mode = static_cast<GameMode>(state.range(0));
    const auto threads = static_cast<std::int32_t>(std::max(1U, std::thread::hardware_concurrency()));
    constexpr std::int64_t batch = 20'000;
    std::int64_t hands = 0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        const Dominoes::Arena::ArenaRequest request{
            batch, mode, {SeatKind::Greedy, SeatKind::Greedy}, seed++, threads};
        hands += Dominoes::Arena::ArenaRun::Run(request).hands;
    }
    state.counters["hands/s"] = benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
    state.counters["threads"] = threads;
}
BENCHMARK(BM_ArenaGreedyHandsAllThreads)
    ->Arg(static_cast<int>(GameMode::Draw))
    ->Arg(static_cast<int>(GameMode::Block))
    ->Arg(static_cast<int>(GameMode::AllFives))
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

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

// The bare loop's modes in the arena's order of arguments.
BareHands::Mode BareModeOf(GameMode mode) {
    switch (mode) {
    case GameMode::AllFives:
        return BareHands::Mode::AllFives;
    case GameMode::Block:
        return BareHands::Mode::Block;
    case GameMode::Draw:
        break;
    }
    return BareHands::Mode::Draw;
}

void BM_BareBitmaskHands(benchmark::State& state) {
    const auto mode = BareModeOf(static_cast<GameMode>(state.range(0)));
    BareHands::Generator random{0x9E3779B97F4A7C15ULL};
    for (auto _ : state) {
        benchmark::DoNotOptimize(BareHands::PlayHand(mode, random));
    }
    state.counters["hands/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BareBitmaskHands)
    ->Arg(static_cast<int>(GameMode::Draw))
    ->Arg(static_cast<int>(GameMode::Block))
    ->Arg(static_cast<int>(GameMode::AllFives));

} // namespace
