// One case per kind of seat.
#include "Engine/Arena/ArenaSeats.h"

#include "Engine/Arena/BlockingArenaSeat.h"
#include "Engine/Arena/ExpertArenaSeat.h"
#include "Engine/Arena/GreedyArenaSeat.h"
#include "Engine/Arena/LearnedArenaSeat.h"

namespace Dominoes::Arena {

// Builds a new seat for the kind and hands its ownership to the caller; only the expert takes the
// seed and a budget worked out from the mode.
std::unique_ptr<IArenaSeat> MakeArenaSeat(SeatKind kind, std::uint64_t seed, Rules::GameMode mode) {
    switch (kind) {
    case SeatKind::Greedy:
        return std::make_unique<GreedyArenaSeat>();
    case SeatKind::Blocking:
        return std::make_unique<BlockingArenaSeat>();
    case SeatKind::Learned:
        return std::make_unique<LearnedArenaSeat>();
    // Leaves the switch for the return below it, which also gives any value outside the four kinds
    // an expert seat.
    case SeatKind::Expert:
        break;
    }
    return std::make_unique<ExpertArenaSeat>(seed, AI::ExpertBudget::ForMode(mode));
}

} // namespace Dominoes::Arena
