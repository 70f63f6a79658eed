// One frame's picture as a list of painting steps: recorded first, compared with the picture on screen by
// what a player could see (whole pixels, 8-bit colours), and painted only when it differs.
#pragma once

#include "Engine2D/Color.h"
#include "Engine2D/Sdl/SdlPainter.h"
#include "Engine2D/Sdl/TextureCache.h"
#include "Engine2D/Ui/RectTransform.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine2D {

struct PaintStep {
    enum class Kind : std::uint8_t {
        Picture,
        Fill,
        Radial
    };
    Kind kind = Kind::Fill;
    // Valid for the frame it was recorded in; the picture's id is what comparisons use.
    const Picture* picture = nullptr;
    ScreenQuad quad{};
    // Picture: the part of the picture spread over the quad. Radial: the rect swept.
    Rect area{};
    float startDegrees = 0.0F;
    float sweepDegrees = 0.0F;
    Color color;
    std::optional<Rect> clip;
};

class PaintList {
public:
    void Reset(Color background);
    void Add(const PaintStep& step) { _steps.push_back(step); }

    // Whether both lists put the same pixels on screen: positions and the pictures' parts shown to the
    // nearest pixel, colours and alphas to 8 bits, sweeps to half a degree. A picture counts by identity.
    bool LooksLike(const PaintList& other) const { return !ChangedArea(other); }
    // Where this picture differs from `before` (screen pixels, with a pixel to spare), or nothing when they
    // look alike. A new background changes everything.
    std::optional<Rect> ChangedArea(const PaintList& before) const;
    // Every step in order, those within `area` only when one is given (the background is the caller's).
    void Paint(SdlPainter& painter, const std::optional<Rect>& area = std::nullopt) const;

    Color Background() const { return _background; }
    std::size_t Size() const { return _steps.size(); }

private:
    Color _background = Color::Black();
    std::vector<PaintStep> _steps;
};

} // namespace Engine2D
