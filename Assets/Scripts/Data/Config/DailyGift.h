// Chips of the daily gift calendar, by day number.
#pragma once

#include <array>
#include <cstdint>

namespace Dominoes::Config {

class DailyGift {
public:
    // Indexed by day number; day 0 does not exist, so its entry is 0.
    static constexpr std::array<std::int32_t, 26> rewards{
        0,    2000, 2500,  2500,  2500,  3000,  3500,  3500,  4000,  4500,  5500,  6000,  7000,
        8000, 9000, 10000, 11500, 12500, 14000, 16000, 17000, 19500, 21500, 24000, 26500, 29000};
};

} // namespace Dominoes::Config
