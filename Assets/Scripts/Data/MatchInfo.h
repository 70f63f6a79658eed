// The settings of the match about to be played, carried from the menus to the table.
#pragma once

#include "Data/GameConfigs.h"

#include <cstdint>

class MatchInfo {
public:
    MatchInfo() = default;
    MatchInfo(std::int32_t numPlayer, GameConfigs::GameMode mode, std::int32_t betValue,
              std::int32_t winScore, std::int32_t readyPlayer, std::int32_t state);

    std::int32_t numReadyPlayer = 0;
    std::int32_t numPlayer = 2;
    GameConfigs::GameMode mode = GameConfigs::GameMode::AllFives;
    std::int32_t betValue = 0;
    std::int32_t winScore = 100;
    // 0 starts a new game of the mode, 1 continues its saved game.
    std::int32_t state = 0;
};
