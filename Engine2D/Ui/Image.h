// A picture on the canvas: tint, partial fill (horizontal, vertical or radial) and aspect keeping.
#pragma once

#include "Engine2D/Ui/Graphic.h"
#include "Engine2D/Ui/RectTransform.h"

#include <string>

namespace Engine2D {

class Image : public Graphic {
public:
    enum class Type {
        Simple,
        Filled
    };
    enum class FillMethod {
        Horizontal,
        Vertical,
        Radial360
    };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    using FillOrigin = int;

    Image() = default;
    explicit Image(std::string sprite) : _sprite(std::move(sprite)) {}

    // A resource path; empty draws a plain rectangle of the colour.
    const std::string& sprite() const { return _sprite; }
    void SetSprite(std::string path) { _sprite = std::move(path); }
    Type type() const { return _type; }
    void SetType(Type type) { _type = type; }
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    FillOrigin fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
    // Clamped to [0, 1]; a non-number reads as 0.
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

    // Where the picture goes in screen pixels: the whole rect, or the largest box of the picture's
    // shape centred in it when the aspect is kept.
    Rect DrawScreenRect() const;
    // For horizontal and vertical fills, the drawn part of DrawScreenRect (and the picture's share of
    // it as `uv`, 0..1 per axis from the picture's top-left); radial fills draw the whole box and cut it by
    // angle.
    struct FilledPart {
        Rect screen;
        Rect uv;
    };
    FilledPart FilledScreenPart() const;
    // The start angle (degrees, counter-clockwise from the right) and the swept angle of a radial fill,
    // negative when clockwise.
    struct RadialSweep {
        float startDegrees = 0.0F;
        float sweepDegrees = 0.0F;
    };
    RadialSweep Radial() const;
    // Sets the rect's size to the picture's pixels.
    void SetNativeSize();

private:
    std::string _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    FillOrigin _fillOrigin = 0;
    float _fillAmount = 1.0F;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

} // namespace Engine2D
