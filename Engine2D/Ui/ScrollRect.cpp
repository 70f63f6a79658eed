// Dragging a scroll area's content within its viewport.
#include "Engine2D/Ui/ScrollRect.h"

#include "Engine2D/Ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine2D {

namespace {

// Measures scrolling as the shown offset: how far the content's lower-left corner lies beyond the
// viewport's, from 0 to the travel, which is the content's overflow on that axis. Normalized
// positions are this offset divided by the travel. Drags and the position setters both end in
// MoveContent, which clamps the offset and shifts the content's anchored position. No scroll
// position is stored; it is read back from the layout each time, so it follows changes in size.
float Axis(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

} // namespace

RectTransform* ScrollRect::content() const {
    return _content.Get();
}

void ScrollRect::SetContent(RectTransform* content) {
    _content = WeakRef<RectTransform>(content);
}

// The content's lower-left corner in the viewport's own space, where the viewport's is rect().Min().
Vector2 ScrollRect::Travel() const {
    const RectTransform* c = content();
    if (c == nullptr) {
        return {};
    }
    const Vector2 viewport = RectTransform::Of(*GetGameObject()).rect().Size();
    const Vector2 size = c->rect().Size();
    const Vector3 scale = c->GetTransform()->LocalScale();
    // Content 1000 wide in a viewport of 400 can travel 600. Content that fits has a travel of 0,
    // so it cannot be scrolled on that axis.
    return {std::max(size.x * std::abs(scale.x) - viewport.x, 0.0F),
            std::max(size.y * std::abs(scale.y) - viewport.y, 0.0F)};
}

float ScrollRect::Normalized(int axis) const {
    const RectTransform* c = content();
    const float travel = Axis(Travel(), axis);
    if (c == nullptr || travel <= 0.0F) {
        return 0.0F;
    }
    const RectTransform& viewport = RectTransform::Of(*GetGameObject());
    // Brings the corner into the viewport's own units, the ones the travel is measured in.
    const Vector2 contentMin = viewport.CanvasToLocal(c->CanvasRect().Min());
    // With the viewport starting at -200 and the content at -350, 150 is shown; over a travel of
    // 600 that is 0.25.
    const float shown = Axis(viewport.rect().Min(), axis) - Axis(contentMin, axis);
    return std::clamp(shown / travel, 0.0F, 1.0F);
}

void ScrollRect::SetNormalized(int axis, float position) {
    const float travel = Axis(Travel(), axis);
    // NaN is tested first because std::clamp would let it through.
    const float wanted = (std::isnan(position) ? 0.0F : std::clamp(position, 0.0F, 1.0F)) * travel;
    // Going from an offset of 150 to 300 gives a change of -150: the content moves left to show
    // more of its right side.
    const float change = Normalized(axis) * travel - wanted;
    MoveContent(axis == 0 ? Vector2{change, 0.0F} : Vector2{0.0F, change});
}

float ScrollRect::horizontalNormalizedPosition() const {
    return Normalized(0);
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    SetNormalized(0, position);
}

float ScrollRect::verticalNormalizedPosition() const {
    return Normalized(1);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    SetNormalized(1, position);
}

void ScrollRect::MoveContent(Vector2 change) {
    RectTransform* c = content();
    if (c == nullptr) {
        return;
    }
    const Vector2 travel = Travel();
    const Vector2 shown{Normalized(0) * travel.x, Normalized(1) * travel.y};
    // Moving the content right shows less of its right side: the shown offset shrinks.
    const Vector2 target{std::clamp(shown.x - change.x, 0.0F, travel.x),
                         std::clamp(shown.y - change.y, 0.0F, travel.y)};
    // Moves by what the clamp left, not by the requested change: at an offset of 50, a change of
    // 80 moves the content only 50.
    c->SetAnchoredPosition(c->anchoredPosition() + (shown - target));
}

void ScrollRect::OnBeginDrag(const UiPointerEvent& /*event*/) {
    _dragging = true;
}

void ScrollRect::OnDrag(const UiPointerEvent& event) {
    // Pointer deltas are in screen pixels, so they are divided by the scale to keep the content
    // under the pointer. A switched-off axis or a zero scale contributes no movement.
    const Vector2 scale = RectTransform::Of(*GetGameObject()).ScreenScale();
    // Screen y runs down, canvas y up.
    const Vector2 change{_horizontal && scale.x > 0.0F ? event.delta.x / scale.x : 0.0F,
                         _vertical && scale.y > 0.0F ? -event.delta.y / scale.y : 0.0F};
    MoveContent(change);
}

void ScrollRect::OnEndDrag(const UiPointerEvent& /*event*/) {
    // Cleared before the hook, so OnScrollEnded already sees Dragging() as false.
    _dragging = false;
    OnScrollEnded();
}

} // namespace Engine2D
