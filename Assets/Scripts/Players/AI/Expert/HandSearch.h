// The rest of a hand searched with every tile known: one sampled deal, both seats playing their best (the
// other seat against this one), a few plies deep and then played out by a simple rule, to the end of the
// hand or of the game. Values are this seat's points less the other's, with the game's win or loss, when
// the hand decides it, outweighing any points.
#pragma once

#include "Engine/Rules/CompactLine.h"
#include "Engine/Rules/FixedList.h"
#include "Engine/Rules/GameMode.h"
#include "Players/AI/Expert/WorldSampler.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace AI {

struct HandSearchSetup {
    Dominoes::Rules::GameMode mode = Dominoes::Rules::GameMode::Draw;
    std::int32_t seat = 0;
    std::array<std::int32_t, 2> totals{};
    std::int32_t winScore = 100;
};

// A way to play as the search sees it: the tile and the end it goes to (nothing: the opening tile).
struct SearchMove {
    Dominoes::Rules::TileId tile = Dominoes::Rules::NoTileId;
    std::optional<Dominoes::Rules::PositionInHistory> end;
};

using SearchMoves = Dominoes::Rules::FixedList<SearchMove, Dominoes::Rules::NUMTILE * 4>;

// Each tile that fits, at each end tile it fits, once: the ways a seat can play `hand` on `line`.
SearchMoves MovesOf(const Dominoes::Rules::CompactLine& line, Dominoes::Rules::TileMask hand);

class HandSearch {
public:
    // Far more than a hand's points can reach, so deciding the game comes first.
    static constexpr double GAME_VALUE = 1000.0;

    HandSearch(const HandSearchSetup& setup, const SampledWorld& world);

    // The value, in this world, of each of this seat's `moves` on `line` holding `hand`, the other seat
    // holding the world's hand; `depth` plies are searched, at most `steps` plies in all.
    void ValueMoves(const Dominoes::Rules::CompactLine& line, Dominoes::Rules::TileMask hand,
                    std::span<const SearchMove> moves, std::int32_t depth, std::int64_t steps,
                    std::span<double> values);

    std::int64_t StepsTaken() const { return _steps; }

private:
    // Seat 0 of a node is this seat, seat 1 the other.
    struct Node {
        Dominoes::Rules::CompactLine line;
        std::array<Dominoes::Rules::TileMask, 2> hands{};
        std::int32_t stockNext = 0;
        std::array<bool, 2> blocked{};
        std::array<std::int32_t, 2> gains{};
    };

    double Search(Node node, std::int32_t side, std::int32_t depth, double alpha, double beta);
    double After(const Node& node, std::int32_t side, const SearchMove& move, std::int32_t depth,
                 double alpha, double beta);
    double PlayOut(Node node, std::int32_t side);
    // Draws what the mode and the stock allow; false when `side` still has nothing to play and passes.
    bool DrawOrPass(Node& node, std::int32_t side);
    void Apply(Node& node, std::int32_t side, const SearchMove& move) const;
    bool Decided(const Node& node) const;
    double Value(const Node& node) const;
    double DominoValue(Node& node, std::int32_t side) const;
    double BlockedValue(Node& node) const;
    SearchMove RuleMove(const Node& node, std::int32_t side) const;
    std::int32_t MoveOrder(const Node& node, const SearchMove& move) const;

    HandSearchSetup _setup;
    const SampledWorld& _world;
    std::int64_t _steps = 0;
    std::int64_t _stepLimit = 0;
};

} // namespace AI
