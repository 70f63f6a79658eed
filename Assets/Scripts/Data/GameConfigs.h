// Fixed values of the match: its modes and the timings and sizes the table is designed around.
#pragma once

#include "Engine/Rules/GameMode.h"

#include <cstdint>

class GameConfigs {
public:
    // The rules' own mode, so the match setup and the line of play speak of the same values.
    using GameMode = Dominoes::Rules::GameMode;

    static constexpr float BEGIN_CAM_SIZE = 6.0F;
    static constexpr float TIME_AI_THINK_MIN = 1.1F;
    static constexpr float TIME_AI_THINK_MAX = 2.5F;
    static constexpr float TIME_PER_TURN = 30.0F;
    static constexpr std::int32_t MAX_SORTING_ORDER = 32767;
    static constexpr float DESIGN_CAM_SIZE = 13.0F;
    static constexpr float DESIGN_AVAILABLE_WIDTH = 7.5F;
    static constexpr float DESIGN_AVAILABLE_HEIGHT = 16.0F;
};
