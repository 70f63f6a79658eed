// Hand queries: playable tiles, the opening double and the pip count.
#include "Engine/Rules/Hand.h"

#include "Engine/Rules/Placement.h"

namespace Dominoes::Rules {

// Answers questions about a hand by scanning its tiles once without changing them; playability is
// left to the placement rules, so both always agree.
bool HasCardToPlay(std::span<const Tile> hand, const Line& line) {
    for (const auto& tile : hand) {
        if (!ListOfValidPlaces(line, tile).empty()) {
            return true;
        }
    }
    return false;
}

std::int32_t FindMaxDoubleEnd(std::span<const Tile> hand) {
    std::int32_t best = -1;
    // Starting below zero lets the double blank, worth 0, be found; the strict comparison keeps
    // the earlier tile on a tie.
    std::int32_t bestValue = NoValue;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        const auto value = hand[i].GetDoubleEndValue();
        if (value > bestValue) {
            bestValue = value;
            best = static_cast<std::int32_t>(i);
        }
    }
    return best;
}

std::int32_t GetHandScore(std::span<const Tile> hand) {
    std::int32_t sum = 0;
    for (const auto& tile : hand) {
        sum += tile.upperValue + tile.lowerValue;
    }
    return sum;
}

} // namespace Dominoes::Rules
