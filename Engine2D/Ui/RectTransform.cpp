// Rect layout: anchors within the parent's rect, pivot, size and scale, mapped to canvas units.
#include "Engine2D/Ui/RectTransform.h"

#include "Engine2D/GameObject.h"
#include "Engine2D/Ui/Canvas.h"

#include <algorithm>

namespace Engine2D {

namespace {

// Works out layout on demand and caches nothing, so a change to a parent shows in the next query.
// Resolve climbs to the canvas, or to the first parent without a rect transform, and combines
// origin and scale on the way back down. It keeps the rect unscaled in local units with the pivot
// at zero; CanvasRect then applies origin and scale, and ScreenRect flips y and applies the
// canvas's scale factor.
float SafeDivide(float value, float by) {
    return by != 0.0F ? value / by : 0.0F;
}

} // namespace

Rect Rect::Intersect(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    const float right = std::min(x + width, other.x + other.width);
    const float top = std::min(y + height, other.y + other.height);
    // Rectangles that only share an edge count as not meeting. The zero-size result stays empty
    // through further intersections.
    if (right <= left || top <= bottom) {
        return {left, bottom, 0.0F, 0.0F};
    }
    return {left, bottom, right - left, top - bottom};
}

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) {
        return *existing;
    }
    return *object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
}

Vector2 RectTransform::anchoredPosition() const {
    return GetTransform()->LocalPosition().XY();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // Local z is read back and kept, since it serves for ordering.
    const Vector3 local = GetTransform()->LocalPosition();
    GetTransform()->SetLocalPosition({position.x, position.y, local.z});
}

RectTransform* RectTransform::ParentRectTransform() const {
    const Transform* parent = GetTransform()->Parent();
    return parent != nullptr ? parent->GetGameObject()->GetComponent<RectTransform>() : nullptr;
}

RectTransform::Placement RectTransform::Resolve() const {
    // A canvas ends the climb: its own anchors, position and scale are ignored, and its rect
    // starts at (0, 0).
    if (const auto* canvas = GetComponent<Canvas>()) {
        const Vector2 size = canvas->Size();
        return {{}, {1.0F, 1.0F}, {0.0F, 0.0F, size.x, size.y}};
    }
    const RectTransform* parent = ParentRectTransform();
    // Without a parent rect the area is a zero-size rect at the origin with scale 1, so the
    // anchors have no effect and sizeDelta is the size.
    const Placement outer = parent != nullptr ? parent->Resolve() : Placement{};
    const Rect& area = outer.rect;
    const Vector2 low{area.x + area.width * _anchorMin.x, area.y + area.height * _anchorMin.y};
    const Vector2 high{area.x + area.width * _anchorMax.x, area.y + area.height * _anchorMax.y};
    // In a parent 400 wide, anchors at 0 and 1 span 400, and a sizeDelta of -20 gives a width of
    // 380.
    const Vector2 size = high - low + _sizeDelta;
    const Vector2 span = high - low;
    const Vector2 pivotAt = low + Vector2{span.x * _pivot.x, span.y * _pivot.y} + anchoredPosition();
    const Vector3 local = GetTransform()->LocalScale();
    Placement placement;
    // The pivot's place is scaled by the parents only. The element's own scale enters in the next
    // line, which is why it grows about its pivot without moving it.
    placement.origin = outer.origin + Vector2{pivotAt.x * outer.scale.x, pivotAt.y * outer.scale.y};
    placement.scale = {outer.scale.x * local.x, outer.scale.y * local.y};
    // A width of 100 with a pivot of 0.5 runs from -50 to 50.
    placement.rect = {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
    return placement;
}

void RectTransform::SetSizeWithCurrentAnchors(Vector2 size) {
    // Adds the missing size to the delta. With a span of 400 and a delta of -20 the width is 380;
    // asking for 300 makes the delta -100, and 400 - 100 = 300. The result holds for the parent's
    // size at the time of the call.
    _sizeDelta = _sizeDelta + size - rect().Size();
}

Rect RectTransform::rect() const {
    return Resolve().rect;
}

Rect RectTransform::CanvasRect() const {
    const Placement p = Resolve();
    const Vector2 a = p.origin + Vector2{p.rect.x * p.scale.x, p.rect.y * p.scale.y};
    const Vector2 b = p.origin + Vector2{p.rect.Max().x * p.scale.x, p.rect.Max().y * p.scale.y};
    // A negative scale swaps the two corners, so the minimum and absolute values keep the size
    // from going negative.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Rect RectTransform::ScreenRect() const {
    const Rect inCanvas = CanvasRect();
    const Canvas* canvas = GetCanvas();
    if (canvas == nullptr) {
        return inCanvas;
    }
    // Screen y runs down, so the canvas rect's upper edge becomes the screen rect's y.
    const Vector2 topLeft = canvas->CanvasToScreen({inCanvas.x, inCanvas.Max().y});
    const float s = canvas->scaleFactor();
    return {topLeft.x, topLeft.y, inCanvas.width * s, inCanvas.height * s};
}

Vector2 RectTransform::ScreenScale() const {
    const Placement p = Resolve();
    const Canvas* canvas = GetCanvas();
    const float s = canvas != nullptr ? canvas->scaleFactor() : 1.0F;
    return {std::abs(p.scale.x) * s, std::abs(p.scale.y) * s};
}

Canvas* RectTransform::GetCanvas() const {
    // The search starts at this object, so a canvas's own rect transform finds that canvas.
    for (const Transform* t = GetTransform(); t != nullptr; t = t->Parent()) {
        if (auto* canvas = t->GetGameObject()->GetComponent<Canvas>()) {
            return canvas;
        }
    }
    return nullptr;
}

Vector2 RectTransform::LocalToCanvas(Vector2 local) const {
    const Placement p = Resolve();
    return p.origin + Vector2{local.x * p.scale.x, local.y * p.scale.y};
}

Vector2 RectTransform::CanvasToLocal(Vector2 canvasPoint) const {
    const Placement p = Resolve();
    const Vector2 offset = canvasPoint - p.origin;
    // An axis scaled to zero has no inverse and reads as 0.
    return {SafeDivide(offset.x, p.scale.x), SafeDivide(offset.y, p.scale.y)};
}

} // namespace Engine2D
