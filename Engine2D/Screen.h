// The size in pixels of the area the game draws into (the letterboxed portrait area of a window, or a
// headless run's pretend screen); cameras, the canvas and full-screen sprites read it.
#pragma once

#include "Engine2D/Vector2.h"

#include <cstdint>

namespace Engine2D {

class Screen {
public:
    static constexpr std::int32_t DefaultWidth = 540;
    static constexpr std::int32_t DefaultHeight = 960;

    static std::int32_t width();
    static std::int32_t height();
    static Vector2 Size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
    // The window backend calls this when the window changes; sizes below one pixel are raised to one, so
    // nothing downstream divides by zero.
    static void SetSize(std::int32_t width, std::int32_t height);
};

} // namespace Engine2D
