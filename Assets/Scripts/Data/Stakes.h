// The stakes a game can be played for, the prices of the locked modes, and the stake of the saved game.
#pragma once

#include "Data/GameConfigs.h"

#include <array>
#include <cstdint>

namespace Dominoes {

class Stakes {
public:
    // The pages of the bet dialog's pager, in order.
    static constexpr std::array<std::int32_t, 4> BET_VALUES{0, 50, 500, 2500};
    // The quick start's one stake.
    static constexpr std::int32_t QUICK_START_BET = 100;
    static constexpr std::int32_t UNLOCK_BLOCK_PRICE = 200;
    static constexpr std::int32_t UNLOCK_ALLFIVES_PRICE = 1000;

    // A stake some path of the game sets up: a page of the pager or the quick start's.
    static bool IsStake(std::int32_t bet);
    // The stake of the saved game ("user_betvalue"). A stored value that is no stake (a broken or edited
    // store) reads as 0 with a warning, so a continued game never pays back what was never staked.
    static std::int32_t SavedBet();
    // Block and All Fives are bought once with chips; Draw is never locked (price 0).
    static std::int32_t UnlockPrice(GameConfigs::GameMode mode);
};

} // namespace Dominoes
