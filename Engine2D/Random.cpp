// PCG32 random source with unbiased bounded draws.
#include "Engine2D/Random.h"

#include <chrono>

namespace Engine2D {

// Advances a 64-bit state by one linear step per draw and scrambles the old state into 32 output
// bits, from which the bounded integers, floats and doubles are built. Seed has to fix both the
// state and the increment before the first draw, which the constructor sees to.
Random& Random::Shared() {
    static Random shared(
        static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    return shared;
}

void Random::Seed(std::uint64_t seed) {
    _seed = seed;
    _state = 0;
    // The increment has to be odd for the state to run through its full 2^64 period.
    _inc = (seed << 1U) | 1U;
    NextUInt();
    _state += 0x853c49e6748fea9bULL ^ seed;
    NextUInt();
}

std::int32_t Random::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Subtracting in 64 bits keeps the span from overflowing: INT32_MIN to INT32_MAX gives
    // 4294967295, which still fits.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection sampling keeps every value equally likely.
    const std::uint32_t threshold = (0U - span) % span;
    std::uint32_t r = NextUInt();
    // For a span of 10 the threshold is 2^32 mod 10 = 6: draws 0 to 5 are dropped, and the
    // 4294967290 left divide evenly by ten.
    while (r < threshold) {
        r = NextUInt();
    }
    return static_cast<std::int32_t>(static_cast<std::int64_t>(minInclusive) + (r % span));
}

float Random::Value() {
    // 24 bits fit a float exactly, and dividing by 2^24 - 1 makes 1.0 reachable.
    return static_cast<float>(NextUInt() >> 8U) / static_cast<float>((1U << 24U) - 1U);
}

double Random::NextDouble() {
    const std::uint64_t hi = NextUInt() >> 5U;
    const std::uint64_t lo = NextUInt() >> 6U;
    // 27 high bits and 26 low bits form a 53-bit integer, so dividing by 2^53 stays below 1.
    return static_cast<double>((hi << 26U) | lo) / 9007199254740992.0;
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

} // namespace Engine2D
