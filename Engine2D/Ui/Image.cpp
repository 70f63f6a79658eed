// Where an image's picture goes on screen and how much of it a fill shows.
#include "Engine2D/Ui/Image.h"

#include "Engine2D/SpritePictures.h"

#include <algorithm>
#include <cmath>

namespace Engine2D {

namespace {

constexpr float FullTurn = 360.0F;
// Radial origins in the order bottom, right, top, left, as angles counter-clockwise from the right.
constexpr float RadialStart[4] = {270.0F, 0.0F, 90.0F, 180.0F};

} // namespace

void Image::SetFillAmount(float amount) {
    _fillAmount = std::isnan(amount) ? 0.0F : std::clamp(amount, 0.0F, 1.0F);
}

Rect Image::DrawScreenRect() const {
    const Rect area = rectTransform().ScreenRect();
    if (!_preserveAspect || _sprite.empty() || area.width <= 0.0F || area.height <= 0.0F) {
        return area;
    }
    const Vector2 picture = SpritePictures::PixelSize(_sprite);
    const float scale = std::min(area.width / picture.x, area.height / picture.y);
    const Vector2 fitted = picture * scale;
    return {area.x + (area.width - fitted.x) * 0.5F, area.y + (area.height - fitted.y) * 0.5F, fitted.x,
            fitted.y};
}

Image::FilledPart Image::FilledScreenPart() const {
    const Rect r = DrawScreenRect();
    const float f = _fillAmount;
    if (_type != Type::Filled || _fillMethod == FillMethod::Radial360) {
        return {r, {0.0F, 0.0F, 1.0F, 1.0F}};
    }
    if (_fillMethod == FillMethod::Horizontal) {
        const bool fromRight = _fillOrigin == 1;
        return {{fromRight ? r.x + r.width * (1.0F - f) : r.x, r.y, r.width * f, r.height},
                {fromRight ? 1.0F - f : 0.0F, 0.0F, f, 1.0F}};
    }
    // Screen and picture rows both run downwards, so a fill from the bottom keeps the lower rows.
    const bool fromTop = _fillOrigin == 1;
    return {{r.x, fromTop ? r.y : r.y + r.height * (1.0F - f), r.width, r.height * f},
            {0.0F, fromTop ? 0.0F : 1.0F - f, 1.0F, f}};
}

Image::RadialSweep Image::Radial() const {
    const float start = RadialStart[std::clamp(_fillOrigin, 0, 3)];
    const float sweep = FullTurn * _fillAmount;
    return {start, _fillClockwise ? -sweep : sweep};
}

void Image::SetNativeSize() {
    if (!_sprite.empty()) {
        rectTransform().SetSizeWithCurrentAnchors(SpritePictures::PixelSize(_sprite));
    }
}

} // namespace Engine2D
