// The three ways to play a match; only All Fives scores during play and opens the spinner's arms.
#pragma once

#include <cstdint>

namespace Dominoes::Rules {

enum class GameMode : std::int32_t {
    AllFives = 0,
    Block = 1,
    Draw = 2
};

} // namespace Dominoes::Rules
