// The root of a screen-space UI: a portrait reference resolution of 540 x 960 units (the default window,
// one unit per pixel there) scaled uniformly to fit the screen, so layouts look alike on every window.
#pragma once

#include "Engine2D/Component.h"
#include "Engine2D/Vector2.h"

#include <cstdint>
#include <vector>

namespace Engine2D {

class SceneGraph;

class Canvas : public Component {
public:
    static constexpr float ReferenceWidth = 540.0F;
    static constexpr float ReferenceHeight = 960.0F;

    Vector2 referenceResolution() const { return _reference; }
    // Canvases with a higher order draw later, on top, and take the pointer first.
    std::int32_t sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(std::int32_t order) { _sortingOrder = order; }

    // Screen pixels per canvas unit: the largest that keeps the whole reference area on screen.
    float scaleFactor() const;
    // The canvas's area in its units: the reference grown along one axis to fill the screen's shape.
    Vector2 Size() const;
    Vector2 CanvasToScreen(Vector2 canvasPoint) const;
    Vector2 ScreenToCanvas(Vector2 screenPoint) const;

    // Active, enabled canvases, lowest order first (drawing order); equal orders keep creation order.
    static std::vector<Canvas*> AllCanvases(const SceneGraph& scene);

protected:
    void Awake() override;

private:
    Vector2 _reference{ReferenceWidth, ReferenceHeight};
    std::int32_t _sortingOrder = 0;
};

} // namespace Engine2D
