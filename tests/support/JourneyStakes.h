// What a player's journey stakes and buys, shared by the journeys and the crash suite's child and checks.
#pragma once

#include <cstddef>
#include <cstdint>

namespace TestSupport::Journey {

inline constexpr std::int32_t STAKE = 50;
// The shop's second pack, as its card says: 550 chips.
inline constexpr std::size_t PACK = 1;
inline constexpr std::int32_t PACK_CHIPS = 550;

} // namespace TestSupport::Journey
