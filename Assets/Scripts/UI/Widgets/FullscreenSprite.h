// Stretches a sprite to cover exactly the view of an orthographic camera, whatever the screen's shape.
#pragma once

#include "Engine2D/Component.h"
#include "Engine2D/SpriteRenderer.h"
#include "Engine2D/Vector2.h"

class FullscreenSprite : public Engine2D::Component {
public:
    Engine2D::SpriteRenderer* spriteRenderer() const { return _spriteRenderer; }
    // The sprite's size in world units, read once when the object is created.
    Engine2D::Vector2 size() const { return _size; }

    // Scales the object so the sprite covers a camera of this orthographic size on the current screen.
    void UpdateBackground(float orthographicSize);

protected:
    void Awake() override;

private:
    Engine2D::SpriteRenderer* _spriteRenderer = nullptr;
    Engine2D::Vector2 _size{1.0F, 1.0F};
};
