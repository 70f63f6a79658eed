// Making a fresh arena seat of a kind: every game of the arena starts with new seats, so games are
// independent of one another and of the thread that plays them.
#pragma once

#include "Engine/Arena/IArenaSeat.h"
#include "Players/AI/SeatKind.h"

#include <cstdint>
#include <memory>

namespace Dominoes::Arena {

// `seed` feeds the seats that draw at random when they think (the expert), which think as hard as `mode`
// needs; the others ignore both.
std::unique_ptr<IArenaSeat> MakeArenaSeat(SeatKind kind, std::uint64_t seed, Rules::GameMode mode);

} // namespace Dominoes::Arena
