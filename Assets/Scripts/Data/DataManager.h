// The player's progress: experience and level, hands played, won and lost, coins and cups.
#pragma once

#include "Data/MatchInfo.h"
#include "Data/Singleton.h"

#include <cstdint>

class DataManager : public Singleton<DataManager> {
public:
    // The balance never goes below 0; a loss larger than the balance is not carried over.
    std::int32_t IncreaseCoin(std::int32_t increaseValue);
    // Raises the stored level when the new total passes a step of the table; never lowers it.
    std::int32_t IncreaseExp(std::int32_t increaseValue);
    static std::int32_t CalculateLevel(std::int32_t exp);
    void UpdateUserLevel(std::int32_t newLevel);

    // Counts one hand whatever the argument: every caller reports a single hand.
    void IncreaseUserGamePlayed(std::int32_t increaseValue);
    void IncreaseUserGameWin(std::int32_t increaseValue);
    // Keeps lost = played - won, so a hand counted as played but never settled becomes a loss.
    void IncreaseUserGameLose(std::int32_t increaseValue);
    void ChangeCup(bool isWin);

    // Every value is stored the moment it changes, so there is nothing left to write here.
    void FlushUserData() {}
    void UpdateUserCoin(std::int32_t /*newCoin*/) {}

    // Plain fields: the game reads and writes them freely, with no rule attached.
    bool isOnlineMode = false;
    MatchInfo matchInfo;
    bool isOtherPlaying = false;
};
