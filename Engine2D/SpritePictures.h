// Pixel sizes of pictures by resource path, read from the PNG header so layout works without a window.
// A missing or unreadable picture reports the placeholder size once in the log and keeps going.
#pragma once

#include "Engine2D/Vector2.h"

#include <string>
#include <string_view>

namespace Engine2D {

class SpritePictures {
public:
    // The size of the placeholder the window backend draws for a missing picture.
    static constexpr float PlaceholderPixels = 64.0F;

    // Cached per path; resolved through the current engine's resources (or the default roots).
    static Vector2 PixelSize(std::string_view path);
    // Overrides (a picture made at run time, or a test); cleared with Clear.
    static void SetPixelSize(std::string_view path, Vector2 pixels);
    static void Clear();
    // Width and height of a PNG file, or nothing when it is not a readable PNG.
    static bool ReadPngSize(const std::string& file, Vector2& size);
};

} // namespace Engine2D
