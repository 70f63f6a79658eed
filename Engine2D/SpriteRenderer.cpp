// Sprite size and placement in the world.
#include "Engine2D/SpriteRenderer.h"

#include "Engine2D/SpritePictures.h"
#include "Engine2D/Transform.h"

#include <algorithm>

namespace Engine2D {

// Turns a picture's pixel size or an explicit size into world units and places it around the
// object's origin. WorldQuad and BoundsSize build on Size, so a new sprite or size shows in the
// next call.
void SpriteRenderer::SetSprite(std::string path) {
    _sprite = std::move(path);
}

Vector2 SpriteRenderer::Size() const {
    // Both sides must be non-negative to count, so {-1, -1} means unset and zero is a real size.
    // Otherwise 200x100 pixels at 100 per unit give 2x1.
    if (_explicitSize.x >= 0.0F && _explicitSize.y >= 0.0F) {
        return _explicitSize;
    }
    if (_sprite.empty()) {
        return {};
    }
    return SpritePictures::PixelSize(_sprite) / _pixelsPerUnit;
}

SpriteRenderer::Quad SpriteRenderer::WorldQuad() const {
    const Vector2 half = Size() * 0.5F;
    const Transform& t = *GetTransform();
    const Vector2 local[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    Quad quad;
    for (int i = 0; i < 4; ++i) {
        quad.corners[i] = t.TransformPoint(Vector3(local[i])).XY();
    }
    return quad;
}

// Gives the extent only, not the position: a 1x1 sprite turned by 45 degrees yields about
// 1.41x1.41.
Vector2 SpriteRenderer::BoundsSize() const {
    const Quad quad = WorldQuad();
    Vector2 low = quad.corners[0];
    Vector2 high = quad.corners[0];
    for (const Vector2& c : quad.corners) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    return high - low;
}

} // namespace Engine2D
