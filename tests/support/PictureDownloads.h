// For picture download tests: PNG bytes of one colour, and frames run until the download thread is done.
#pragma once

#include "Engine2D/Headless/Headless.h"

#include <SDL_image.h>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace TestSupport {

// Made with the same library that decodes it.
inline std::string PngBytes(int width, int height, SDL_Color colour) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b, colour.a));
    std::vector<char> bytes(static_cast<std::size_t>(width * height * 4 + 4096));
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    IMG_SavePNG_RW(surface, out, 0);
    const auto size = SDL_RWtell(out);
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return std::string(bytes.data(), static_cast<std::size_t>(size));
}

// Frames with short real pauses, for the download thread, until `done` or ten real seconds.
inline bool FramesUntil(Engine2D::Headless& headless, const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        headless.Step();
    }
    return done();
}

} // namespace TestSupport
