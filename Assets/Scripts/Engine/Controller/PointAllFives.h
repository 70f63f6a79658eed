// An All Fives score label of the table: the "+N" it shows, the points it stands for, and its fades.
#pragma once

#include "Engine2D/Color.h"
#include "Engine2D/Component.h"
#include "Engine2D/Ease.h"
#include "Engine2D/Vector2.h"

#include <cstdint>

namespace Engine2D {
class CanvasGroup;
class Text;
} // namespace Engine2D

class PointAllFives : public Engine2D::Component {
public:
    static constexpr float FADE_SECONDS = 0.5F;

    // Shows "+value" and remembers `value` as the label's points; a value that would score nothing (not
    // a positive multiple of five) is shown dimmed, one that scores in the scoring colour.
    void SetPoint(std::int32_t value);
    bool Scores() const;
    // Places are canvas points (canvas units, lower-left origin) of the label's pivot, wherever the
    // label is anchored.
    // Stops a flight, then places the label.
    void SetPosition(Engine2D::Vector2 canvasPoint);
    // Places the label and leaves its fades running.
    void Place(Engine2D::Vector2 canvasPoint);
    Engine2D::Vector2 Position() const;
    // The nearest place to `canvasPoint` at which the whole label lies on the canvas.
    Engine2D::Vector2 Inside(Engine2D::Vector2 canvasPoint) const;
    void FadeTo(float alpha, float seconds, Engine2D::Ease ease = Engine2D::Ease::Linear, float delay = 0.0F);
    void MoveTo(Engine2D::Vector2 canvasPoint, float seconds, float delay = 0.0F);
    float Alpha() const;

    Engine2D::Text* pointText = nullptr;
    Engine2D::Color scoringColor{0.98F, 0.78F, 0.20F, 1.0F};
    Engine2D::Color unscoredColor{0.80F, 0.84F, 0.80F, 0.5F};
    Engine2D::CanvasGroup* canvasGroup = nullptr;
    std::int32_t point = 0;

private:
    Engine2D::Vector2 AnchoredPositionFor(Engine2D::Vector2 canvasPoint) const;
};
