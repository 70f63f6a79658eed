// A screenshot saved by a window test, read back: loading it, the colour at a point, and a copy kept in
// the folder DOMINOES_TEST_SCREENSHOTS names, to look at it by eye.
#pragma once

#include "Engine2D/Vector2.h"

#include <SDL.h>
#include <SDL_image.h>
#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

namespace SdlTestSupport {

using SavedPicture = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Rgb = std::array<int, 3>;

// Null (see IMG_GetError) when it cannot be read.
inline SavedPicture LoadPicture(const std::filesystem::path& file) {
    return {IMG_Load(file.string().c_str()), SDL_FreeSurface};
}

// R, G, B of the pixel at `point` (pixels, origin top-left).
inline Rgb RgbAt(const SDL_Surface& surface, Engine2D::Vector2 point) {
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    const auto* row = static_cast<const Uint8*>(surface.pixels) + static_cast<int>(point.y) * surface.pitch;
    Uint32 pixel = 0;
    std::memcpy(&pixel, row + static_cast<int>(point.x) * surface.format->BytesPerPixel,
                surface.format->BytesPerPixel);
    SDL_GetRGB(pixel, surface.format, &r, &g, &b);
    return {r, g, b};
}

inline void KeepForALook(const std::filesystem::path& file) {
    if (const char* folder = std::getenv("DOMINOES_TEST_SCREENSHOTS")) {
        std::filesystem::copy_file(file, std::filesystem::path(folder) / file.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

} // namespace SdlTestSupport
