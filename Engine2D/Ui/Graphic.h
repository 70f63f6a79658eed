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

    // A second colour multiplied in when drawing, kept apart so a button's press tint never overwrites
    // the colour game code or a fade sets.
    Color stateTint() const { return _stateTint; }
    void SetStateTint(Color tint) { _stateTint = tint; }

    RectTransform& rectTransform() const;
    // Colour times the state tint, with the alpha of every canvas group above applied.
    Color DrawColor() const;

protected:
    void Awake() override;

private:
    Color _color = Color::White();
    Color _stateTint = Color::White();
    bool _raycastTarget = true;
};

} // namespace Engine2D
