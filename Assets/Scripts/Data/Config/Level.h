// The experience table of the player's levels and the experience a finished hand earns.
#pragma once

#include <array>
#include <cstdint>

namespace Dominoes::Config {

class Level {
public:
    // Entry n-1 is the total experience at which level n begins.
    static constexpr std::array<std::int32_t, 20> EXP{0,   50,  60,  70,  85,  110, 140, 160, 200, 260,
                                                      300, 360, 420, 500, 580, 660, 760, 860, 980, 1080};
    static constexpr std::int32_t EXP_REWARD_WIN_2P = 30;
    static constexpr std::int32_t EXP_REWARD_WIN_3P = 40;
    static constexpr std::int32_t EXP_REWARD_WIN_4P = 50;
    static constexpr std::int32_t EXP_REWARD_LOSE = 10;
};

} // namespace Dominoes::Config
