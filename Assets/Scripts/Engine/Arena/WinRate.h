// A share of games won with its 95 % confidence interval (Wilson's score interval, sound near 0 and 1).
#pragma once

#include <cstdint>

namespace Dominoes::Arena {

struct WinRate {
    double rate = 0.0;
    double low = 0.0;
    double high = 0.0;

    static WinRate Of(std::int64_t wins, std::int64_t games);
};

} // namespace Dominoes::Arena
