// Speed of the rules: one computer decision (every way to play, each scored on a scratch line) and whole
// random hands.
#include "Engine/Rules/Placement.h"
#include "Engine/Rules/Scoring.h"
#include "support/RandomPlay.h"

#include <benchmark/benchmark.h>
#include <bitset>
#include <optional>

namespace {

using namespace Dominoes::Rules;

// Times a full search over the ways to play one hand, and the playing of whole random hands. For
// the search, TwentyTileLine builds a fixed position before the timed loop, and ScoreEveryWay
// tries each tile at each valid place on a copy of the line. The random hands come from a single
// seeded RandomPlay per benchmark run.
struct Position {
    Line line;
    Hand hand;
};

// A seeded All Fives line of 20 tiles with a spinner and an arm, and a hand of 7 of the tiles not on it.
Position TwentyTileLine() {
    // Seeds are tried in order from 1, so each run measures the same position; the loop has no
    // other exit than finding one.
    for (std::uint64_t seed = 1;; ++seed) {
        TestSupport::RandomPlay play(GameMode::AllFives, 4, seed);
        std::optional<Line> found;
        play.PlayHand([&](const TestSupport::RandomPlay& state) {
            // Keeps the first matching moment of the hand; the line is copied because play goes on
            // after it.
            if (!found && state.line.TileCount() == 20 && state.line.Vertical().size() > 1) {
                found = state.line;
            }
        });
        if (!found) {
            continue;
        }
        // Tiles on the line are marked by spriteIndex, so the hand built below cannot repeat one
        // of them.
        std::bitset<NUMTILE> onLine;
        for (std::size_t i = 0; i < found->TileCount(); ++i) {
            onLine.set(static_cast<std::size_t>(found->At(static_cast<LineIndex>(i)).spriteIndex));
        }
        Position position{*found, {}};
        for (const auto& entry : Stock{}.Entries()) {
            if (!onLine.test(static_cast<std::size_t>(entry.spriteIndex)) && !position.hand.full() &&
                position.hand.size() < 7) {
                position.hand.push_back(entry);
            }
        }
        return position;
    }
}

// Returns the best points of a single play, or -1 when no tile has a valid place.
int ScoreEveryWay(const Line& line, const Hand& hand) {
    int best = -1;
    for (const auto& tile : hand) {
        for (const auto place : ListOfValidPlaces(line, tile)) {
            // Each place starts from a fresh copy, otherwise the tile added for one trial would
            // still lie there in the next.
            Line scratch = line;
            Tile turned = tile;
            PlaceDomino(turned, scratch, place);
            scratch.Add(turned, place);
            best = std::max(best, PointsOfCount(AllFivesCount(scratch)));
        }
    }
    return best;
}

void BM_AllFivesDecision(benchmark::State& state) {
    const auto position = TwentyTileLine();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ScoreEveryWay(position.line, position.hand));
    }
}
BENCHMARK(BM_AllFivesDecision)->Unit(benchmark::kMicrosecond);

void BM_RandomHand(benchmark::State& state) {
    const auto mode = static_cast<GameMode>(state.range(0));
    // Created outside the loop, so its construction is not timed.
    TestSupport::RandomPlay play(mode, 2, 12345);
    for (auto _ : state) {
        benchmark::DoNotOptimize(play.PlayHand().plays);
    }
    // One iteration plays one hand, so the iteration rate is the hand rate.
    state.counters["hands/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RandomHand)
    ->Arg(static_cast<int>(GameMode::AllFives))
    ->Arg(static_cast<int>(GameMode::Draw))
    ->Arg(static_cast<int>(GameMode::Block));

} // namespace
