// The speed reference for the arena: two greedy seats playing whole hands on bare bit masks, with its own
// tables, its own generator and no seat objects at all, written for speed alone.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace BareHands {

enum class Mode : std::uint8_t {
    Draw,
    Block,
    AllFives
};

inline constexpr int TILES = 28;
inline constexpr int DEALT = 7;

struct Pips {
    std::array<std::int8_t, TILES> low{};
    std::array<std::int8_t, TILES> high{};
    // The tiles holding each value.
    std::array<std::uint32_t, 7> suit{};
};

// 0-0, 0-1, ..., 0-6, 1-1, ..., 6-6.
constexpr Pips MakePips() {
    Pips pips;
    int id = 0;
    for (int a = 0; a <= 6; ++a) {
        for (int b = a; b <= 6; ++b, ++id) {
            pips.low[static_cast<std::size_t>(id)] = static_cast<std::int8_t>(a);
            pips.high[static_cast<std::size_t>(id)] = static_cast<std::int8_t>(b);
            pips.suit[static_cast<std::size_t>(a)] |= 1U << static_cast<unsigned>(id);
            pips.suit[static_cast<std::size_t>(b)] |= 1U << static_cast<unsigned>(id);
        }
    }
    return pips;
}

inline constexpr Pips PIPS = MakePips();

// xorshift64*: a few instructions a draw.
struct Generator {
    std::uint64_t state;
    std::uint32_t Next() {
        state ^= state >> 12U;
        state ^= state << 25U;
        state ^= state >> 27U;
        return static_cast<std::uint32_t>((state * 0x2545F4914F6CDD1DULL) >> 32U);
    }
    // Lemire's multiply-shift: below `bound` without a division.
    std::uint32_t Below(std::uint32_t bound) {
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(Next()) * bound) >> 32U);
    }
};

// One hand from a fresh deal; returns the points the hand gave (All Fives scores and the hand's win), so
// that nothing is optimised away.
std::int32_t PlayHand(Mode mode, Generator& random);

} // namespace BareHands
