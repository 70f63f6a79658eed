// Fixed values of the app shell and the economy: scene names, languages, seats and first chips.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

class Configs {
public:
    static constexpr std::string_view SCENE_MENU = "MenuScene";
    static constexpr std::string_view SCENE_GAME_OFFLINE = "DMMain";
    static constexpr std::string_view SCENE_LOADING = "LoadingScene";
    static constexpr std::array<std::string_view, 2> languages{"en", "vi"};
    static constexpr std::int32_t NUM_READY_PLAYER = 2;
    static constexpr std::int32_t WIN_SCORE = 100;
    static constexpr std::int32_t FIRST_CHIP = 50;
};
