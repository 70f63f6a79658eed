// Chip amounts of the lobby rooms and of the gifts.
#pragma once

#include <array>
#include <cstdint>

namespace Dominoes::Config {

class Game {
public:
    // Entry i of BET_VALUE goes with entry i of MIN_BUY_IN: one room of the online lobby each.
    static constexpr std::array<std::int32_t, 6> BET_VALUE{800, 2000, 7000, 20000, 50000, 200000};
    static constexpr std::array<std::int32_t, 6> MIN_BUY_IN{1000, 4000, 14000, 40000, 100000, 400000};
    static constexpr std::int32_t DAILY_GIFT_COIN = 1000;
    static constexpr std::int32_t WELCOME_GIFT = 5000;
    static constexpr std::int32_t SPONSER_GIFT = 2000;
};

} // namespace Dominoes::Config
