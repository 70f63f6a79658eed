// Speed of one expert decision at the heaviest point of each mode (goal: under 50 ms on one core): seeded
// arena games are scanned for the decision that took longest, which is then timed again and again from the
// state the expert was in.
#include "Engine/Arena/ArenaRun.h"
#include "Engine/Arena/ArenaSeats.h"
#include "Engine/Arena/ExpertArenaSeat.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

using Dominoes::Arena::ArenaWay;
using Dominoes::Arena::SeatView;
using Dominoes::Rules::GameMode;

// One decision, with everything needed to take it again.
struct Decision {
    AI::ExpertChooser chooser{0, {}};
    std::vector<Dominoes::Rules::TileId> hand;
    AI::ExpertObservation seen;
    bool newGame = false;
    double seconds = 0.0;
};

// An expert seat that keeps the decision it took longest over.
class ScanningSeat : public Dominoes::Arena::IArenaSeat {
public:
    ScanningSeat(std::uint64_t seed, GameMode mode, Decision& slowest)
        : _chooser(seed, AI::ExpertBudget::ForMode(mode)), _slowest(slowest) {}

    void OnHandStart(const SeatView&, bool, std::int32_t) override { _chooser.NewHand(); }
    void OnPass(const SeatView& view) override {
        _chooser.Passed(Dominoes::Arena::ExpertArenaSeat::ObservationOf(view));
    }
    std::optional<ArenaWay> Choose(const SeatView& view, bool newGame) override {
        Decision decision{_chooser,
                          {view.Hand().begin(), view.Hand().end()},
                          Dominoes::Arena::ExpertArenaSeat::ObservationOf(view),
                          newGame,
                          0.0};
        const auto start = std::chrono::steady_clock::now();
        const auto way = _chooser.Choose(decision.seen, newGame);
        decision.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (decision.seconds > _slowest.seconds) {
            _slowest = decision;
            _slowest.seen.hand = _slowest.hand;
        }
        return way;
    }

private:
    AI::ExpertChooser _chooser;
    Decision& _slowest;
};

Decision SlowestDecision(GameMode mode) {
    constexpr std::int32_t gamesScanned = 6;
    Decision slowest;
    for (std::int32_t game = 0; game < gamesScanned; ++game) {
        ScanningSeat expert(static_cast<std::uint64_t>(game) + 1, mode, slowest);
        auto greedy = Dominoes::Arena::MakeArenaSeat(SeatKind::Greedy, 0, mode);
        Dominoes::Arena::ArenaGame arena(mode, {&expert, greedy.get()});
        arena.Play(Dominoes::Rules::GameSeed(2024, static_cast<std::uint64_t>(game)));
    }
    return slowest;
}

void BM_ExpertHeaviestDecision(benchmark::State& state) {
    const auto mode = static_cast<GameMode>(state.range(0));
    const auto slowest = SlowestDecision(mode);
    for (auto _ : state) {
        auto chooser = slowest.chooser;
        benchmark::DoNotOptimize(chooser.Choose(slowest.seen, slowest.newGame));
    }
    state.SetLabel(std::to_string(slowest.hand.size()) + " tiles in hand, " +
                   std::to_string(slowest.seen.line.TilesOnTable()) + " on the line");
}
BENCHMARK(BM_ExpertHeaviestDecision)
    ->Arg(static_cast<int>(GameMode::Draw))
    ->Arg(static_cast<int>(GameMode::Block))
    ->Arg(static_cast<int>(GameMode::AllFives))
    ->Unit(benchmark::kMillisecond);

} // namespace
