// The label's text and its fades and flights on the canvas.
#include "Engine/Controller/PointAllFives.h"

#include "Engine2D/Tweens.h"
#include "Engine2D/Ui/CanvasGroup.h"
#include "Engine2D/Ui/RectTransform.h"
#include "Engine2D/Ui/Text.h"

#include <string>

void PointAllFives::SetPoint(std::int32_t value) {
    point = value;
    if (pointText != nullptr) {
        pointText->SetText("+" + std::to_string(value));
    }
}

void PointAllFives::SetPosition(Engine2D::Vector2 canvasPoint) {
    Engine2D::Tweens::Kill(*GetGameObject());
    Engine2D::RectTransform::Of(*GetGameObject()).SetAnchoredPosition(canvasPoint);
}

Engine2D::Vector2 PointAllFives::Position() const {
    return Engine2D::RectTransform::Of(*GetGameObject()).anchoredPosition();
}

float PointAllFives::Alpha() const {
    return canvasGroup != nullptr ? canvasGroup->alpha() : 0.0F;
}

void PointAllFives::FadeTo(float alpha, float seconds, Engine2D::Ease ease, float delay) {
    if (canvasGroup == nullptr) {
        return;
    }
    auto* group = canvasGroup;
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
    Engine2D::Tweens::To<Engine2D::Vector2>(
        *GetGameObject(), [rect] { return rect->anchoredPosition(); },
        [rect](Engine2D::Vector2 at) { rect->SetAnchoredPosition(at); }, canvasPoint, seconds)
        ->SetDelay(delay);
}
