// Alpha tweens of sprites, graphics and canvas groups.
#include "Engine2D/Ui/Fade.h"

#include "Engine2D/SpriteRenderer.h"
#include "Engine2D/Ui/CanvasGroup.h"
#include "Engine2D/Ui/Graphic.h"

namespace Engine2D {

// The tweens are linked to the object's life, so the raw component pointers are never used after it.
Fade::Handle Fade::To(SpriteRenderer& sprite, float alpha, float duration) {
    SpriteRenderer* target = &sprite;
    return Tweens::To<float>(
        *sprite.GetGameObject(), [target] { return target->color().a; },
        [target](const float& a) { target->SetColor(target->color().WithAlpha(a)); }, alpha, duration);
}

Fade::Handle Fade::To(Graphic& graphic, float alpha, float duration) {
    Graphic* target = &graphic;
    return Tweens::To<float>(
        *graphic.GetGameObject(), [target] { return target->alpha(); },
        [target](const float& a) { target->SetAlpha(a); }, alpha, duration);
}

Fade::Handle Fade::To(CanvasGroup& group, float alpha, float duration) {
    CanvasGroup* target = &group;
    return Tweens::To<float>(
        *group.GetGameObject(), [target] { return target->alpha(); },
        [target](const float& a) { target->SetAlpha(a); }, alpha, duration);
}

} // namespace Engine2D
