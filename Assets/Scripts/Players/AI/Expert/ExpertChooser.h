// The expert seat's choice: it deals the hidden tiles many ways that agree with what it saw and with what it
// inferred of the other hand, searches the rest of the hand in each deal, and plays the way with the best
// average. It is shown only an ExpertObservation, and its own draws are seeded from what it was shown, so
// the same sight always gives the same move.
#pragma once

#include "Players/AI/CompactWays.h"
#include "Players/AI/Expert/ExpertObservation.h"
#include "Players/AI/Expert/HandSearch.h"
#include "Players/AI/Expert/OpponentInference.h"
#include "Players/AI/Expert/WorldSampler.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace AI {

// How hard the expert thinks, counted in work rather than time so that a seed plays the same on any machine;
// the heaviest decision of each mode stays inside 50 ms on one core.
struct ExpertBudget {
    std::int32_t worlds = 24;
    std::int32_t depth = 4;
    // Plies searched and played out per decision, shared evenly by the worlds.
    std::int64_t steps = 150'000;
    // Deals drawn for each one searched, when the other seat's choices weigh them.
    std::int32_t candidatesPerWorld = 8;

    // All Fives turns on what the other hand holds, and gains most from more deals; in Draw and Block a
    // few deals already find the best way.
    static ExpertBudget ForMode(Dominoes::Rules::GameMode mode);
};

class ExpertChooser {
public:
    ExpertChooser(std::uint64_t seed, ExpertBudget budget);

    // The seat's hand was dealt.
    void NewHand() { _inference.NewHand(); }
    // The seat's move, `newGame` on the opening turn of a game; nothing when no tile fits.
    std::optional<CompactWay> Choose(const ExpertObservation& seen, bool newGame);
    // The seat passes (after drawing what it could).
    void Passed(const ExpertObservation& seen);

    const OpponentInference& Inference() const { return _inference; }
    const ExpertBudget& Budget() const { return _budget; }

private:
    std::uint64_t DecisionSeed(const ExpertObservation& seen) const;
    std::size_t BestMove(const ExpertObservation& seen, const SearchMoves& moves) const;
    // The deals to search: drawn from what was inferred, then, when the other seat's choices tell
    // something, drawn again in proportion to how well each deal explains them.
    std::vector<SampledWorld> Worlds(const ExpertObservation& seen, Engine2D::Random& random) const;

    std::uint64_t _seed;
    ExpertBudget _budget;
    OpponentInference _inference;
};

} // namespace AI
