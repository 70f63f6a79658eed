// Colour and placement shared by everything the canvas draws.
#include "Engine2D/Ui/Graphic.h"

#include "Engine2D/Ui/CanvasGroup.h"
#include "Engine2D/Ui/RectTransform.h"

namespace Engine2D {

void Graphic::Awake() {
    RectTransform::Of(*GetGameObject());
}

RectTransform& Graphic::rectTransform() const {
    return RectTransform::Of(*GetGameObject());
}

Color Graphic::DrawColor() const {
    return {_color.r * _stateTint.r, _color.g * _stateTint.g, _color.b * _stateTint.b,
            _color.a * _stateTint.a * CanvasGroup::AlphaFor(*GetGameObject())};
}

} // namespace Engine2D
