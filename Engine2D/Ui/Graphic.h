// The base of everything the canvas draws (images, texts): colour with alpha, and whether it catches the
// pointer. The alpha drawn is the colour's times every canvas group above.
#pragma once

#include "Engine2D/Color.h"
#include "Engine2D/Component.h"

namespace Engine2D {

class RectTransform;

class Graphic : public Component {
public:
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    RectTransform& rectTransform() const;
    // Colour with the alpha of every canvas group above applied.
    Color DrawColor() const;

protected:
    void Awake() override;

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
};

} // namespace Engine2D
