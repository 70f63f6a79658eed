// Viewport fitting and the mapping of window points onto it.
#include "Engine2D/Sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace Engine2D {

// Fits the largest centred area with the ratio _aspect into the output and maps window points onto
// it. Resize stores the viewport and the window-to-output scales that ToScreen and IsInside work
// from, so it has to run again when either size changes.
void Letterbox::Resize(int outputWidth, int outputHeight, int windowWidth, int windowHeight) {
    outputWidth = std::max(outputWidth, 1);
    outputHeight = std::max(outputHeight, 1);
    int width = outputWidth;
    int height = static_cast<int>(std::lround(static_cast<float>(width) / _aspect));
    // Full width is tried first. For 1920x1080 and a ratio of 0.5625 the height would be 3413, so
    // height becomes 1080, width 608 and the left margin 656.
    if (height > outputHeight) {
        height = outputHeight;
        width = static_cast<int>(std::lround(static_cast<float>(height) * _aspect));
    }
    width = std::clamp(width, 1, outputWidth);
    height = std::clamp(height, 1, outputHeight);
    _viewport = {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
    _windowSize = {static_cast<float>(std::max(windowWidth, 1)),
                   static_cast<float>(std::max(windowHeight, 1))};
    _scaleX = static_cast<float>(outputWidth) / _windowSize.x;
    _scaleY = static_cast<float>(outputHeight) / _windowSize.y;
}

Vector2 Letterbox::ToScreen(Vector2 windowPoint) const {
    const float x = windowPoint.x * _scaleX - static_cast<float>(_viewport.x);
    const float y = windowPoint.y * _scaleY - static_cast<float>(_viewport.y);
    // Points in the bars land on the nearest edge; a width of 608 ends at 607.
    return {std::clamp(x, 0.0F, static_cast<float>(_viewport.w - 1)),
            std::clamp(y, 0.0F, static_cast<float>(_viewport.h - 1))};
}

bool Letterbox::IsInside(Vector2 windowPoint) const {
    const float x = windowPoint.x * _scaleX - static_cast<float>(_viewport.x);
    const float y = windowPoint.y * _scaleY - static_cast<float>(_viewport.y);
    return x >= 0.0F && y >= 0.0F && x < static_cast<float>(_viewport.w) &&
           y < static_cast<float>(_viewport.h);
}

} // namespace Engine2D
