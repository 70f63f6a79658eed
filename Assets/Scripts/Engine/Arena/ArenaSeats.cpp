// One case per kind of seat.
#include "Engine/Arena/ArenaSeats.h"

#include "Engine/Arena/BlockingArenaSeat.h"
#include "Engine/Arena/GreedyArenaSeat.h"
#include "Engine/Arena/LearnedArenaSeat.h"

#include <stdexcept>

namespace Dominoes::Arena {

std::unique_ptr<IArenaSeat> MakeArenaSeat(SeatKind kind, std::uint64_t /*seed*/) {
    switch (kind) {
    case SeatKind::Greedy:
        return std::make_unique<GreedyArenaSeat>();
    case SeatKind::Blocking:
        return std::make_unique<BlockingArenaSeat>();
    case SeatKind::Learned:
        return std::make_unique<LearnedArenaSeat>();
    case SeatKind::Expert:
        break;
    }
    throw std::invalid_argument("no arena seat of this kind yet");
}

} // namespace Dominoes::Arena
