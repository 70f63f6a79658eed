// Speed of one greedy seat decision at a live table (goal: under 10 µs): the Draw step's places and the
// Play step's choice read from the seat's tile objects, without laying the tile.
#include "Engine/Rules/Line.h"
#include "Players/AI/GreedyChooser.h"
#include "Players/AI/WaysToPlay.h"
#include "support/MatchTable.h"

#include <benchmark/benchmark.h>

namespace {

// The worst opening of a hand: the spinner [6|6] alone and seven tiles, six of them fitting its four sides.
void BM_GreedySeatDecision(benchmark::State& state) {
    TestSupport::MatchTable table(Dominoes::Rules::GameMode::AllFives);
    table.Begin();
    table.Rig({{6, 6}, {0, 1}}, {{6, 4}, {6, 1}, {1, 4}, {2, 6}, {3, 6}, {5, 6}, {0, 6}});
    table.PlayHuman({6, 6});
    const AI::GreedyChooser chooser;
    for (auto _ : state) {
        auto places = table.bot->PlacesToPlay();
        std::vector<Dominoes::Rules::Tile> hand;
        for (const auto* tile : table.bot->dominoControllers()) {
            hand.push_back(tile->GetTile());
        }
        benchmark::DoNotOptimize(places);
        benchmark::DoNotOptimize(chooser.Choose(hand, table.history->GetLine(), table.game->mode()));
    }
}
BENCHMARK(BM_GreedySeatDecision);

// The Play step's choice alone on the same position.
void BM_GreedySeatChoiceOnly(benchmark::State& state) {
    TestSupport::MatchTable table(Dominoes::Rules::GameMode::AllFives);
    table.Begin();
    table.Rig({{6, 6}, {0, 1}}, {{6, 4}, {6, 1}, {1, 4}, {2, 6}, {3, 6}, {5, 6}, {0, 6}});
    table.PlayHuman({6, 6});
    std::vector<Dominoes::Rules::Tile> hand;
    for (const auto* tile : table.bot->dominoControllers()) {
        hand.push_back(tile->GetTile());
    }
    const AI::GreedyChooser chooser;
    for (auto _ : state) {
        benchmark::DoNotOptimize(chooser.Choose(hand, table.history->GetLine(), table.game->mode()));
    }
}
BENCHMARK(BM_GreedySeatChoiceOnly);

} // namespace
