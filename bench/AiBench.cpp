// Speed of one decision of each computer seat on a mid-game All Fives position (goal: under 10 µs each),
// and of the learned seat late in a hand, where it ranks by its record.
#include "Players/AI/BlockingChooser.h"
#include "Players/AI/GreedyChooser.h"
#include "Players/AI/LearnedChooser.h"
#include "support/SeededPosition.h"

#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

using namespace Dominoes::Rules;
using TestSupport::SeededPosition;

// `tiles` down with a spinner and a tile on its arm, and a seven-tile hand of which at least two fit.
SeededPosition AllFivesPosition(std::int32_t tiles) {
    const auto found =
        TestSupport::FindSeededPosition(GameMode::AllFives, tiles, [](const SeededPosition& p) {
            std::vector<Tile> hand(p.hand.begin(), p.hand.begin() + std::min<std::size_t>(7, p.hand.size()));
            return p.line.Vertical().size() > 1 &&
                   AI::GreedyChooser{}.Choose(hand, p.line, GameMode::AllFives);
        });
    if (!found) {
        throw std::runtime_error("no seeded position");
    }
    auto position = *found;
    position.hand.resize(std::min<std::size_t>(7, position.hand.size()));
    return position;
}

template <class Decide>
void Decisions(benchmark::State& state, std::int32_t tiles, Decide decide) {
    const auto position = AllFivesPosition(tiles);
    for (auto _ : state) {
        benchmark::DoNotOptimize(decide(position));
    }
}

void BM_GreedyDecision(benchmark::State& state) {
    const AI::GreedyChooser chooser;
    Decisions(state, 12,
              [&](const SeededPosition& p) { return chooser.Choose(p.hand, p.line, GameMode::AllFives); });
}
BENCHMARK(BM_GreedyDecision);

void BM_BlockingDecision(benchmark::State& state) {
    AI::BlockingChooser chooser;
    // A snapshot from the deal: every end since then counts as unanswered, so the tie-break has work to do.
    chooser.UpdateOpponentData(Line(GameMode::AllFives), 7);
    Decisions(state, 12,
              [&](const SeededPosition& p) { return chooser.Choose(p.hand, p.line, GameMode::AllFives, 7); });
}
BENCHMARK(BM_BlockingDecision);

void BM_LearnedDecisionMidGame(benchmark::State& state) {
    AI::LearnedChooser chooser;
    Decisions(state, 12,
              [&](const SeededPosition& p) { return chooser.Choose(p.hand, p.line, GameMode::AllFives); });
}
BENCHMARK(BM_LearnedDecisionMidGame);

// Ranks by record and records the move; the reward step keeps the pending list from growing.
void BM_LearnedDecisionByRecord(benchmark::State& state) {
    AI::LearnedChooser chooser;
    Decisions(state, 20, [&](const SeededPosition& p) {
        const auto chosen = chooser.Choose(p.hand, p.line, GameMode::AllFives);
        chooser.RewardStep(0, 0);
        return chosen;
    });
}
BENCHMARK(BM_LearnedDecisionByRecord);

} // namespace
