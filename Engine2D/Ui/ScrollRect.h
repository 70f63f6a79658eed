// A scroll area: dragging inside moves its content within the viewport (the object's own rect), clamped
// so the content never leaves a gap. Clipping comes from a Mask on the viewport.
#pragma once

#include "Engine2D/Component.h"
#include "Engine2D/Ui/UiPointerHandler.h"
#include "Engine2D/WeakRef.h"

namespace Engine2D {

class RectTransform;

class ScrollRect : public Component, public UiPointerHandler {
public:
    RectTransform* content() const;
    void SetContent(RectTransform* content);
    bool horizontal() const { return _horizontal; }
    void SetHorizontal(bool on) { _horizontal = on; }
    bool vertical() const { return _vertical; }
    void SetVertical(bool on) { _vertical = on; }

    // 0 at the content's left (bottom) edge showing, 1 at its right (top) edge.
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);

    bool TakesDrag() const override { return true; }
    void OnBeginDrag(const UiPointerEvent& event) override;
    void OnDrag(const UiPointerEvent& event) override;
    void OnEndDrag(const UiPointerEvent& event) override;

protected:
    // The content's travel along x and y in canvas units (never negative).
    Vector2 Travel() const;
    // Moves the content by a canvas-unit change, clamped.
    void MoveContent(Vector2 change);
    virtual void OnScrollEnded() {}
    bool Dragging() const { return _dragging; }

private:
    float Normalized(int axis) const;
    void SetNormalized(int axis, float position);

    WeakRef<RectTransform> _content;
    bool _horizontal = true;
    bool _vertical = true;
    bool _dragging = false;
};

} // namespace Engine2D
