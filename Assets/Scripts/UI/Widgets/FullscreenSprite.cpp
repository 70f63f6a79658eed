// Scaling a backdrop sprite to an orthographic camera's view.
#include "UI/Widgets/FullscreenSprite.h"

#include "Engine2D/Camera.h"
#include "Engine2D/Log.h"
#include "Engine2D/Screen.h"
#include "Engine2D/Transform.h"

void FullscreenSprite::Awake() {
    _spriteRenderer = GetComponent<Engine2D::SpriteRenderer>();
    if (_spriteRenderer != nullptr) {
        _size = _spriteRenderer->Size();
    }
    if (const Engine2D::Camera* camera = Engine2D::Camera::main()) {
        UpdateBackground(camera->orthographicSize());
    }
}

void FullscreenSprite::UpdateBackground(float orthographicSize) {
    // A sprite without area cannot be stretched to anything; leave the object as it is.
    if (!(_size.x > 0.0F && _size.y > 0.0F)) {
        Engine2D::Log::Warning("FullscreenSprite has no sprite size to stretch");
        return;
    }
    const Engine2D::Vector2 screen = Engine2D::Screen::Size();
    const float height = 2.0F * orthographicSize;
    GetTransform()->SetLocalScale({height / screen.y * screen.x / _size.x, height / _size.y, 1.0F});
}
