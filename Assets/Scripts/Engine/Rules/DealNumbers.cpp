// Game seeds are mixed before they seed a source: neighbouring seeds would otherwise start related streams.
#include "Engine/Rules/DealNumbers.h"

namespace Dominoes::Rules {

namespace {

// The finaliser of SplitMix64.
std::uint64_t Mix(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27U)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31U);
}

} // namespace

Engine2D::Random DealNumberSource(std::uint64_t gameSeed) {
    return Engine2D::Random(Mix(gameSeed));
}

} // namespace Dominoes::Rules
