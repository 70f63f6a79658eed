// The one seedable random source every draw of the game goes through (PCG32: the same sequence on
// every machine and compiler for the same seed, unlike the standard library's distributions).
#pragma once

#include <cstdint>

namespace Engine2D {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    // The process-wide source: seeded from the clock at start-up unless the program or a test seeds it.
    static Random& Shared();

    void Seed(std::uint64_t seed);
    std::uint64_t SeedValue() const { return _seed; }

    // Inline: the arena and the searches draw millions of times a second.
    std::uint32_t NextUInt() {
        const std::uint64_t old = _state;
        _state = old * 6364136223846793005ULL + _inc;
        const auto xorshifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
        const auto rot = static_cast<std::uint32_t>(old >> 59U);
        return (xorshifted >> rot) | (xorshifted << ((32U - rot) & 31U));
    }
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive);
    // A float in [min, max] (both ends reachable, as game code expects of a float range).
    float Range(float min, float max);
    // A float in [0, 1].
    float Value();
    // A double in [0, 1), with every bit of its mantissa drawn: the expert's weighted picks need them.
    double NextDouble();

private:
    std::uint64_t _state = 0;
    std::uint64_t _inc = 0;
    std::uint64_t _seed = 0;
};

} // namespace Engine2D
