// Fits the game's portrait picture into a window of any shape: the largest rectangle of the game's
// aspect centred in the window's pixels, with bars on the other sides.
#pragma once

#include "Engine2D/Vector2.h"

namespace Engine2D {

struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

class Letterbox {
public:
    // `aspect` is width over height (9/16 for the portrait table).
    explicit Letterbox(float aspect) : _aspect(aspect) {}

    // Recomputes the viewport for a window of `outputWidth` × `outputHeight` drawing pixels, whose
    // events report `windowWidth` × `windowHeight` points (they differ on high-DPI screens).
    void Resize(int outputWidth, int outputHeight, int windowWidth, int windowHeight);

    // The drawn area in output pixels; screen coordinates of the game run over it from its top-left.
    const PixelRect& Viewport() const { return _viewport; }
    float Aspect() const { return _aspect; }
    // The window's size in points, the unit of mouse events (touch events report fractions of it).
    Vector2 WindowSize() const { return _windowSize; }

    // A window point (as mouse events report it) in screen pixels, pulled onto the drawn area when it
    // lies over a bar, so a drag that leaves the picture still ends on it.
    Vector2 ToScreen(Vector2 windowPoint) const;
    bool IsInside(Vector2 windowPoint) const;

private:
    float _aspect;
    PixelRect _viewport;
    Vector2 _windowSize{1.0F, 1.0F};
    // Output pixels per window point, per axis.
    float _scaleX = 1.0F;
    float _scaleY = 1.0F;
};

} // namespace Engine2D
