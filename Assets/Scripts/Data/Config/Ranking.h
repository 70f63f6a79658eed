// Cups won and lost per hand, online and offline.
#pragma once

#include <cstdint>

namespace Dominoes::Config {

class Ranking {
public:
    static constexpr std::int32_t WIN_CUP_ONLINE = 3;
    static constexpr std::int32_t LOSE_CUP_ONLINE = 1;
    static constexpr std::int32_t WIN_CUP_OFFLINE = 5;
    static constexpr std::int32_t LOSE_CUP_OFFLINE = 1;
};

} // namespace Dominoes::Config
