// Scaling of the reference resolution to the screen.
#include "Engine2D/Ui/Canvas.h"

#include "Engine2D/Log.h"
#include "Engine2D/PointerDispatcher.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/Screen.h"
#include "Engine2D/StableSort.h"
#include "Engine2D/Ui/RectTransform.h"

#include <algorithm>

namespace Engine2D {

// Fits the reference area to the screen and converts points between canvas units and pixels. The
// scale is worked out from the current screen size on each call and never stored, so a resize
// needs no update step.
void Canvas::Awake() {
    RectTransform::Of(*GetGameObject());
    // A canvas is pointer-ready on its own: the dispatcher comes with the first canvas or collider.
    PointerDispatcher::EnsureFor(*GetGameObject());
}

float Canvas::scaleFactor() const {
    const Vector2 screen = Screen::Size();
    // The smaller ratio wins so that neither axis overflows: a 1080 x 1200 screen gives min(2,
    // 1.25) = 1.25, and Size() then returns 864 x 960.
    return std::min(screen.x / _reference.x, screen.y / _reference.y);
}

Vector2 Canvas::Size() const {
    return Screen::Size() / scaleFactor();
}

Vector2 Canvas::CanvasToScreen(Vector2 canvasPoint) const {
    const float s = scaleFactor();
    // Canvas y grows up from the bottom edge and screen y grows down, so at height 1200 canvas y 0
    // lands on 1200.
    return {canvasPoint.x * s, static_cast<float>(Screen::height()) - canvasPoint.y * s};
}

Vector2 Canvas::ScreenToCanvas(Vector2 screenPoint) const {
    const float s = scaleFactor();
    return {screenPoint.x / s, (static_cast<float>(Screen::height()) - screenPoint.y) / s};
}

std::vector<Canvas*> Canvas::AllCanvases(const SceneGraph& scene) {
    std::vector<Canvas*> canvases = scene.FindObjectsOfType<Canvas>();
    std::erase_if(canvases, [](const Canvas* c) { return !c->Enabled(); });
    StableSortBy(canvases, [](const Canvas* canvas) { return canvas->sortingOrder(); });
    return canvases;
}

} // namespace Engine2D
