// Places a UI element inside its parent's rectangle: anchors, pivot, size and anchored position, in
// canvas units with y up. The anchored position is the object's local position (x, y), so the engine's
// move tweens move UI too, and local z stays free for ordering; the local scale scales about the pivot.
// UI elements do not rotate.
#pragma once

#include "Engine2D/Component.h"
#include "Engine2D/Vector2.h"

namespace Engine2D {

class Canvas;

// A rectangle by its lower-left corner and size.
struct Rect {
    float x = 0.0F;
    float y = 0.0F;
    float width = 0.0F;
    float height = 0.0F;

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width * 0.5F, y + height * 0.5F}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    // The overlap of two rectangles; empty (zero size) when they do not meet.
    Rect Intersect(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

class RectTransform : public Component {
public:
    // The object's rect transform, added when it has none.
    static RectTransform& Of(GameObject& object);

    Vector2 anchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor) { _anchorMin = anchor; }
    Vector2 anchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor) { _anchorMax = anchor; }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot) { _pivot = pivot; }
    // Size minus the anchors' span: the size itself when both anchors meet.
    Vector2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 delta) { _sizeDelta = delta; }
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // Sets the size along the anchors' span (sizeDelta is adjusted to give it).
    void SetSizeWithCurrentAnchors(Vector2 size);

    // The element's rectangle in its own space, the pivot at the origin.
    Rect rect() const;
    // The rectangle in the canvas's units (lower-left origin), with every parent's scale applied.
    Rect CanvasRect() const;
    // The same in screen pixels, origin top-left, y down: what the window backend draws into.
    Rect ScreenRect() const;
    // The canvas this element belongs to (its nearest ancestor with one), or nullptr.
    Canvas* GetCanvas() const;

    // Screen pixels per local unit along x and y (the canvas's scale times every scale above).
    Vector2 ScreenScale() const;
    // A point in the canvas's units for this element's local point, and back.
    Vector2 LocalToCanvas(Vector2 local) const;
    Vector2 CanvasToLocal(Vector2 canvasPoint) const;

private:
    // How this element's local space (pivot at the origin) maps to canvas units, and its own rect.
    struct Placement {
        Vector2 origin;
        Vector2 scale{1.0F, 1.0F};
        Rect rect;
    };
    Placement Resolve() const;
    RectTransform* ParentRectTransform() const;

    Vector2 _anchorMin{0.5F, 0.5F};
    Vector2 _anchorMax{0.5F, 0.5F};
    Vector2 _pivot{0.5F, 0.5F};
    Vector2 _sizeDelta{100.0F, 100.0F};
};

} // namespace Engine2D
