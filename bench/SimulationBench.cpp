// Speed of the simulation: whole games and hands through the match controller per mode (goal: at least 200
// games per second on one core), and one decision of each computer kind at a seat (goal: under 10 µs).
#include "App/SimulationTable.h"
#include "Engine/Controller/GameController.h"
#include "Engine/Controller/MatchTraceEvents.h"
#include "Players/AI/BlockingGreedyAIController.h"
#include "Players/AI/GreedyChooser.h"
#include "Players/AI/ReinforcementAIController.h"
#include "Players/AI/SeatTiles.h"
#include "support/OpponentSeat.h"
#include "support/ScopedMemoryStore.h"

#include <benchmark/benchmark.h>

namespace {

using Dominoes::Rules::GameMode;

constexpr std::int32_t gamesPerRun = 20;

// Counts the hands the table plays, for a per-hand rate beside the per-game one.
class HandCounter : public Dominoes::IMatchTraceListener {
public:
    void OnDeal(const Dominoes::TraceDeal&) override {}
    void OnDraw(const Dominoes::TraceDraw&) override {}
    void OnPlay(const Dominoes::TracePlay&) override {}
    void OnPass(const Dominoes::TracePass&) override {}
    void OnHandEnd(const Dominoes::TraceHandEnd&) override { ++hands; }
    void OnGameEnd(const Dominoes::TraceGameEnd&) override {}
    std::int64_t hands = 0;
};

// Whole games of the real match flow, as `--simulate` plays them: the seats of its default line-up.
void BM_SimulatedGames(benchmark::State& state) {
    const auto mode = static_cast<GameMode>(state.range(0));
    const SeatKinds seats{static_cast<SeatKind>(state.range(1)), static_cast<SeatKind>(state.range(2))};
    ScopedMemoryStore store;
    HandCounter counter;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        SimulationTable table(mode, seed++, seats);
        table.AddListener(counter);
        benchmark::DoNotOptimize(table.PlayGames(gamesPerRun));
    }
    state.SetItemsProcessed(state.iterations() * gamesPerRun);
    state.counters["hands"] =
        benchmark::Counter(static_cast<double>(counter.hands), benchmark::Counter::kIsRate);
    state.SetLabel("items = complete games; hands per second");
}
BENCHMARK(BM_SimulatedGames)
    ->ArgsProduct({{static_cast<int>(GameMode::Draw), static_cast<int>(GameMode::Block),
                    static_cast<int>(GameMode::AllFives)},
                   {static_cast<int>(SeatKind::Greedy)},
                   {static_cast<int>(SeatKind::Greedy), static_cast<int>(SeatKind::Blocking)}})
    ->Unit(benchmark::kMillisecond);

// A seat holding every tile not on a chain of `tiles` laid tiles: many ways to weigh.
template <class Seat>
struct DecisionTable {
    explicit DecisionTable(int tiles) : table(GameMode::Draw) {
        seat = TestSupport::SeatOfKind<Seat>(table, 1);
        table.SeatEveryone();
        const auto chain = TestSupport::LayChain(table, tiles);
        for (int high = 0; high <= 6; ++high) {
            for (int low = 0; low <= high; ++low) {
                if (std::find(chain.begin(), chain.end(), std::pair{low, high}) == chain.end() &&
                    std::find(chain.begin(), chain.end(), std::pair{high, low}) == chain.end()) {
                    table.Give(*seat, high, low);
                }
            }
        }
    }
    TestSupport::SeatTable table;
    Seat* seat = nullptr;
};

void BM_BlockingSeatDecision(benchmark::State& state) {
    DecisionTable<AI::BlockingGreedyAIController> t(12);
    t.seat->UpdateOpponentData();
    for (auto _ : state) {
        const auto hand = AI::HandValues(t.seat->dominoControllers());
        benchmark::DoNotOptimize(t.seat->PlacesToPlay());
        benchmark::DoNotOptimize(
            t.seat->snapshot.Choose(hand.Items(), t.table.history->GetLine(), GameMode::Draw, 7));
    }
}
BENCHMARK(BM_BlockingSeatDecision);

void BM_GreedyChoiceAtSeatTable(benchmark::State& state) {
    DecisionTable<AI::BlockingGreedyAIController> t(12);
    const AI::GreedyChooser chooser;
    for (auto _ : state) {
        const auto hand = AI::HandValues(t.seat->dominoControllers());
        benchmark::DoNotOptimize(chooser.Choose(hand.Items(), t.table.history->GetLine(), GameMode::Draw));
    }
}
BENCHMARK(BM_GreedyChoiceAtSeatTable);

// Late in a hand the learned seat looks up the record of every way; each choice is recorded, so the
// record is the one the seat would have after as many turns in this position.
void BM_LearnedSeatDecision(benchmark::State& state) {
    DecisionTable<AI::ReinforcementAIController> t(static_cast<int>(state.range(0)));
    AI::LearnedChooser learning;
    for (auto _ : state) {
        const auto hand = AI::HandValues(t.seat->dominoControllers());
        benchmark::DoNotOptimize(t.seat->PlacesToPlay());
        benchmark::DoNotOptimize(learning.Choose(hand.Items(), t.table.history->GetLine(), GameMode::Draw));
        learning.RewardStep(0, 0);
    }
}
BENCHMARK(BM_LearnedSeatDecision)->Arg(12)->Arg(19);

} // namespace
