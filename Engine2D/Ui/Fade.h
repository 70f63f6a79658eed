// Fade shortcuts: tween the alpha of a sprite, an image, a text or a canvas group on the shared tween
// manager, linked to the object's life (a destroyed object's fade just stops).
#pragma once

#include "Engine2D/Tweens.h"

namespace Engine2D {

class CanvasGroup;
class Graphic;
class SpriteRenderer;

class Fade {
public:
    using Handle = Tweens::Handle<float>;

    static Handle To(SpriteRenderer& sprite, float alpha, float duration);
    static Handle To(Graphic& graphic, float alpha, float duration);
    static Handle To(CanvasGroup& group, float alpha, float duration);
};

} // namespace Engine2D
