// The table's costs: one headless frame with a full board, a hand of seven and flights running, and one
// full relayout after a tile is laid on a 27-tile board, and on All Fives boards with arms.
#include "Engine/Rules/Line.h"
#include "support/BoardFixture.h"

#include <benchmark/benchmark.h>

namespace {

using Dominoes::Rules::PositionInHistory;
using TestSupport::BoardFixture;

// The whole set laid to the right, less `leaveOut` tiles at the end.
void LayChain(BoardFixture& board, std::size_t leaveOut) {
    const auto chain = BoardFixture::WholeSetChain();
    board.Open(chain[0].first, chain[0].second);
    for (std::size_t i = 1; i + leaveOut < chain.size(); ++i) {
        board.Lay(chain[i].first, chain[i].second, PositionInHistory::Right);
    }
}

void BM_TableFrame(benchmark::State& state) {
    BoardFixture board;
    LayChain(board, 0);
    std::vector<DominoController*> hand;
    for (int i = 0; i < 7; ++i) {
        hand.push_back(board.NewTile(i % 7, (i + 3) % 7));
    }
    for (auto _ : state) {
        state.PauseTiming();
        for (std::size_t i = 0; i < hand.size(); ++i) {
            hand[i]->MoveAndRotateTo({static_cast<float>(i), -4.0F, 0.0F}, {0.0F, 0.0F, 90.0F},
                                     {1.5F, 1.5F, 0.0F});
        }
        state.ResumeTiming();
        board.headless.Step();
    }
}
BENCHMARK(BM_TableFrame);

void BM_RelayoutAfterTileOn27(benchmark::State& state) {
    BoardFixture board;
    LayChain(board, 1);
    auto* last = board.history->horizontalDominoes().back();
    const auto chain = BoardFixture::WholeSetChain();
    auto* tile = board.NewTile(chain.back().first, chain.back().second);
    auto turned = tile->GetTile();
    Dominoes::Rules::OrientForEnd(turned, board.history->GetLine(), board.history->IndexOf(last),
                                  PositionInHistory::Right);
    tile->SetTile(turned);
    board.history->Add(tile, last, false);
    for (auto _ : state) {
        board.layout->LayoutBoard(*board.history, *tile);
    }
}
BENCHMARK(BM_RelayoutAfterTileOn27);

// The same on an All Fives board grown by seeded random plays until no tile fits: a spinner with arms,
// branches bent twice, and for seed 5 the layout redone to keep the arms clear of the main line.
void BM_RelayoutAllFivesWithArms(benchmark::State& state) {
    BoardFixture board(Dominoes::Rules::GameMode::AllFives);
    Engine2D::Random random(static_cast<std::uint64_t>(state.range(0)));
    auto pool = board.OpenShuffled(random);
    while (board.LayRandomPlay(random, pool)) {
    }
    auto* laid = board.history->verticalDominoes().back();
    for (auto _ : state) {
        board.layout->LayoutBoard(*board.history, *laid);
    }
    state.counters["tiles"] = static_cast<double>(board.history->historyDomino().size());
    state.counters["arms"] = static_cast<double>(board.history->verticalDominoes().size());
}
BENCHMARK(BM_RelayoutAllFivesWithArms)->Arg(5)->Arg(14)->Arg(21);

} // namespace
