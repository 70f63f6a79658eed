// Draws one picture in the world: picture path, tint with alpha, flip, sorting layer and order.
#pragma once

#include "Engine2D/Color.h"
#include "Engine2D/Component.h"
#include "Engine2D/Vector2.h"

#include <cstdint>
#include <string>

namespace Engine2D {

class SpriteRenderer final : public Component {
public:
    static constexpr float DefaultPixelsPerUnit = 100.0F;

    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string sprite) : _sprite(std::move(sprite)) {}

    // A resource path such as "Images/Dominoes/Domino/bones_sprite_3"; empty draws nothing.
    const std::string& sprite() const { return _sprite; }
    void SetSprite(std::string path);

    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool flipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool flipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    // Layers are named in SpriteSortingLayers; an unknown name sorts with "Default".
    const std::string& sortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    std::int32_t sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(std::int32_t order) { _sortingOrder = order; }

    // The picture's size in world units before the object's scale: its pixels (read from the picture
    // file the first time, see SpritePictures) over the pixels per unit, unless set explicitly.
    Vector2 Size() const;
    void SetSize(Vector2 worldSize) { _explicitSize = worldSize; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    void SetPixelsPerUnit(float ppu) { _pixelsPerUnit = ppu > 0.0F ? ppu : DefaultPixelsPerUnit; }

    // The four corners in world space (bottom-left, bottom-right, top-right, top-left), rotated and
    // scaled with the object; flips do not move them, they mirror the picture inside.
    struct Quad {
        Vector2 corners[4];
    };
    Quad WorldQuad() const;
    // The axis-aligned box around the quad, as (min, size).
    Vector2 BoundsSize() const;

private:
    std::string _sprite;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
    std::string _sortingLayerName = "Default";
    std::int32_t _sortingOrder = 0;
    float _pixelsPerUnit = DefaultPixelsPerUnit;
    Vector2 _explicitSize{-1.0F, -1.0F};
};

} // namespace Engine2D
