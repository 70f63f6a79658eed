// The label's text and its fades and flights on the canvas.
#include "Engine/Controller/PointAllFives.h"

#include "Engine/Rules/Scoring.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/Transform.h"
#include "Engine2D/Tweens.h"
#include "Engine2D/Ui/Canvas.h"
#include "Engine2D/Ui/CanvasGroup.h"
#include "Engine2D/Ui/RectTransform.h"
#include "Engine2D/Ui/Text.h"

#include <algorithm>
#include <string>

// Shows a count as "+N" and moves or fades the label that carries it. The count is stored before
// the colour is picked, because Scores() reads it. Positions come in as canvas points and pass
// through AnchoredPositionFor, whether the label jumps there or flies. Fades and flights are
// tweens bound to the label's own object, so they can run side by side.
void PointAllFives::SetPoint(std::int32_t value) {
    point = value;
    if (pointText != nullptr) {
        pointText->SetText("+" + std::to_string(value));
        pointText->SetColor(Scores() ? scoringColor : unscoredColor);
    }
}

bool PointAllFives::Scores() const {
    return Dominoes::Rules::PointsOfCount(point) > 0;
}

// The anchored position is relative to the label's anchor in its parent, not to the canvas: the change
// in the parent's local units is what moves the pivot onto the point.
Engine2D::Vector2 PointAllFives::AnchoredPositionFor(Engine2D::Vector2 canvasPoint) const {
    auto& rect = Engine2D::RectTransform::Of(*GetGameObject());
    const auto now = rect.LocalToCanvas({});
    const auto* parent = GetTransform()->Parent();
    if (parent == nullptr) {
        return rect.anchoredPosition() + (canvasPoint - now);
    }
    const auto& outer = Engine2D::RectTransform::Of(*parent->GetGameObject());
    // Subtracting two converted points cancels the parent's own offset and leaves its scale: under
    // a parent scaled by 2, a move of 100 on the canvas becomes 50 here.
    return rect.anchoredPosition() + (outer.CanvasToLocal(canvasPoint) - outer.CanvasToLocal(now));
}

void PointAllFives::SetPosition(Engine2D::Vector2 canvasPoint) {
    // Fades and flights are both bound to this object, so both are stopped; otherwise a running
    // flight would pull the label away again. Place alone leaves them running.
    Engine2D::Tweens::Kill(*GetGameObject());
    Place(canvasPoint);
}

void PointAllFives::Place(Engine2D::Vector2 canvasPoint) {
    Engine2D::RectTransform::Of(*GetGameObject()).SetAnchoredPosition(AnchoredPositionFor(canvasPoint));
}

Engine2D::Vector2 PointAllFives::Position() const {
    return Engine2D::RectTransform::Of(*GetGameObject()).LocalToCanvas({});
}

Engine2D::Vector2 PointAllFives::Inside(Engine2D::Vector2 canvasPoint) const {
    const auto& rect = Engine2D::RectTransform::Of(*GetGameObject());
    const auto* canvas = rect.GetCanvas();
    if (canvas == nullptr) {
        return canvasPoint;
    }
    const auto area = canvas->Size();
    const auto box = rect.CanvasRect();
    const auto pivot = rect.LocalToCanvas({});
    // The room the label needs on each side of its pivot. With 100 on both sides and a canvas 1000
    // wide, x is kept from 100 to 900, so 30 becomes 100 and 980 becomes 900.
    const auto low = pivot - box.Min();
    const auto high = box.Max() - pivot;
    // A label wider than the canvas keeps its middle on the canvas rather than flip between edges.
    const auto clamp = [](float v, float lo, float hi) {
        // std::clamp is undefined when the low bound exceeds the high one, so that case is handled
        // apart.
        return lo <= hi ? std::clamp(v, lo, hi) : (lo + hi) / 2;
    };
    return {clamp(canvasPoint.x, low.x, area.x - high.x), clamp(canvasPoint.y, low.y, area.y - high.y)};
}

float PointAllFives::Alpha() const {
    return canvasGroup != nullptr ? canvasGroup->alpha() : 0.0F;
}

void PointAllFives::FadeTo(float alpha, float seconds, Engine2D::Ease ease, float delay) {
    if (canvasGroup == nullptr) {
        return;
    }
    auto* group = canvasGroup;
    // An immediate fade makes no tween, so Alpha() shows the new value on return. Zero seconds
    // with a delay still needs the tween to do the waiting.
    if (seconds <= 0.0F && delay <= 0.0F) {
        group->SetAlpha(alpha);
        return;
    }
    Engine2D::Tweens::To<float>(
        *GetGameObject(), [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, alpha,
        seconds)
        ->SetEase(ease)
        .SetDelay(delay);
}

void PointAllFives::MoveTo(Engine2D::Vector2 canvasPoint, float seconds, float delay) {
    auto* rect = &Engine2D::RectTransform::Of(*GetGameObject());
    // The target is worked out once, at the call and before the delay, so the parent must keep its
    // place and scale until the flight ends.
    Engine2D::Tweens::To<Engine2D::Vector2>(
        *GetGameObject(), [rect] { return rect->anchoredPosition(); },
        [rect](Engine2D::Vector2 at) { rect->SetAnchoredPosition(at); }, AnchoredPositionFor(canvasPoint),
        seconds)
        ->SetDelay(delay);
}
