// A small window on the offscreen driver with the GL renderer pinned, so pixel checks are exact, and
// a reader of single pixels of what it drew.
#pragma once

#include "Engine2D/Sdl/SdlLibrary.h"
#include "Engine2D/Sdl/SdlWindow.h"

#include <SDL.h>
#include <array>
#include <optional>

namespace SdlTestSupport {

inline Engine2D::WindowOptions OffscreenOptions(int width = 540, int height = 960,
                                                const char* renderDriver = "opengl") {
    Engine2D::WindowOptions options;
    options.width = width;
    options.height = height;
    options.renderDriver = renderDriver;
    options.vsync = false;
    return options;
}

struct OffscreenWindow {
    explicit OffscreenWindow(int width = 540, int height = 960) : window(OffscreenOptions(width, height)) {
        window.BeginFrame();
    }

    // R, G, B, A of one pixel of the picture drawn so far.
    std::array<int, 4> Pixel(int x, int y) const {
        Uint8 rgba[4] = {};
        const SDL_Rect one{x, y, 1, 1};
        SDL_RenderReadPixels(window.Renderer(), &one, SDL_PIXELFORMAT_ABGR8888, rgba, 4);
        return {rgba[0], rgba[1], rgba[2], rgba[3]};
    }

    Engine2D::SdlLibrary library;
    Engine2D::SdlWindow window;
};

} // namespace SdlTestSupport
