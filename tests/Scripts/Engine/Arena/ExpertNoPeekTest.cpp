// The expert does not peek: at every decision of whole seeded games, the same seat, shown the same table
// with the hidden tiles dealt again at random between the other hand and the stock, makes the same move.
#include "Engine/Arena/ArenaGame.h"
#include "Engine/Arena/ArenaSeats.h"
#include "Engine/Arena/ExpertArenaSeat.h"
#include "Engine2D/Random.h"

#include <gtest/gtest.h>

namespace {

using Dominoes::Arena::ArenaTableState;
using Dominoes::Arena::ArenaWay;
using Dominoes::Arena::SeatView;
using Dominoes::Rules::GameMode;
using Dominoes::Rules::TileMask;

constexpr std::int32_t redeals = 4;

// The table as `view` shows it, with the tiles it hides shared out again: the other hand keeps its count,
// the stock its size, each gets other tiles.
ArenaTableState Redealt(const SeatView& view, Engine2D::Random& random) {
    ArenaTableState table;
    table.mode = view.Mode();
    table.winScore = view.WinScore();
    table.line = view.Line();
    table.scores = view.Scores();
    table.totals = view.Totals();
    const auto mine = static_cast<std::size_t>(view.Seat());
    table.hands[mine] = view.Hand();
    table.held[mine] = view.Held();
    std::vector<Dominoes::Rules::TileId> hidden;
    for (TileMask left = Dominoes::Rules::FULL_SET & ~view.Held() & ~view.Line().OnTable(); left != 0;
         left &= left - 1) {
        hidden.push_back(Dominoes::Rules::FirstOf(left));
    }
    for (std::size_t i = 0; i + 1 < hidden.size(); ++i) {
        std::swap(hidden[i], hidden[static_cast<std::size_t>(random.Range(
                                 static_cast<std::int32_t>(i), static_cast<std::int32_t>(hidden.size())))]);
    }
    const auto other = static_cast<std::size_t>(view.Opponent());
    const auto held = static_cast<std::size_t>(view.OpponentTiles());
    for (std::size_t i = 0; i < held; ++i) {
        table.hands[other].push_back(hidden[i]);
        table.held[other] |= Dominoes::Rules::BitOf(hidden[i]);
    }
    table.stockNext = Dominoes::Rules::NUMTILE - view.StockTiles();
    std::copy(hidden.begin() + static_cast<std::ptrdiff_t>(held), hidden.end(),
              table.stock.begin() + table.stockNext);
    return table;
}

// Plays as the expert does, and at each of its decisions asks copies of itself about re-dealt tables.
class CheckedExpert : public Dominoes::Arena::IArenaSeat {
public:
    CheckedExpert(std::uint64_t seed, GameMode mode)
        : _expert(seed, AI::ExpertBudget::ForMode(mode)), _random(seed) {}

    void OnHandStart(const SeatView& view, bool newGame, std::int32_t leader) override {
        _expert.OnHandStart(view, newGame, leader);
    }
    void OnPass(const SeatView& view) override { _expert.OnPass(view); }
    std::optional<ArenaWay> Choose(const SeatView& view, bool newGame) override {
        const auto before = _expert;
        const auto chosen = _expert.Choose(view, newGame);
        for (std::int32_t i = 0; i < redeals; ++i) {
            const auto table = Redealt(view, _random);
            auto copy = before;
            const auto again = copy.Choose(SeatView(table, view.Seat()), newGame);
            EXPECT_EQ(again.has_value(), chosen.has_value());
            if (again && chosen && !(*again == *chosen)) {
                ADD_FAILURE() << "another deal of the hidden tiles changed the move at decision "
                              << decisions;
            }
        }
        ++decisions;
        return chosen;
    }

    std::int32_t decisions = 0;

private:
    Dominoes::Arena::ExpertArenaSeat _expert;
    Engine2D::Random _random;
};

class ExpertNoPeek : public ::testing::TestWithParam<GameMode> {};

TEST_P(ExpertNoPeek, SameSightSameMoveWhateverTheHiddenTiles) {
    const auto mode = GetParam();
    std::int32_t decisions = 0;
    for (std::uint64_t game = 0; game < 2 && !HasFailure(); ++game) {
        CheckedExpert expert(game + 1, mode);
        const auto greedy = Dominoes::Arena::MakeArenaSeat(SeatKind::Blocking, 0, mode);
        Dominoes::Arena::ArenaGame arena(mode, {greedy.get(), &expert});
        EXPECT_GE(arena.Play(Dominoes::Rules::GameSeed(88, game)).winner, 0);
        decisions += expert.decisions;
    }
    EXPECT_GT(decisions, 10) << "whole games ask the expert many times";
}

INSTANTIATE_TEST_SUITE_P(Modes, ExpertNoPeek,
                         ::testing::Values(GameMode::Draw, GameMode::Block, GameMode::AllFives));

} // namespace
