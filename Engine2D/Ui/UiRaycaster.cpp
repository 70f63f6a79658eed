// Topmost raycast target under a point.
#include "Engine2D/Ui/UiRaycaster.h"

#include "Engine2D/SceneGraph.h"
#include "Engine2D/Ui/Canvas.h"
#include "Engine2D/Ui/CanvasGroup.h"
#include "Engine2D/Ui/Graphic.h"
#include "Engine2D/Ui/Mask.h"
#include "Engine2D/Ui/UiDrawList.h"

namespace Engine2D {

namespace {

// Walks the drawing order backwards, canvases and graphics alike, and returns the first graphic
// that catches the point, which is the one drawn on top. Sharing GraphicsInOrder() with the draw
// list keeps hits in step with what is seen. Transparency is not tested, so a graphic with zero
// alpha can still catch the pointer.
bool Catches(const Graphic& graphic, Vector2 screen) {
    if (!graphic.raycastTarget() || !CanvasGroup::BlocksRaycastsFor(*graphic.GetGameObject())) {
        return false;
    }
    if (!graphic.rectTransform().ScreenRect().Contains(screen)) {
        return false;
    }
    const std::optional<Rect> clip = Mask::ClipFor(*graphic.GetGameObject());
    // A point inside the rect but outside the mask's clip falls through to graphics below.
    return !clip || clip->Contains(screen);
}

} // namespace

Graphic* UiRaycaster::Raycast(const SceneGraph& scene, Vector2 screen) {
    const std::vector<Canvas*> canvases = Canvas::AllCanvases(scene);
    std::vector<Graphic*> graphics;
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        graphics.clear();
        UiDrawList::GraphicsInOrder(*(*canvas)->GetGameObject(), graphics);
        for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic) {
            if (Catches(**graphic, screen)) {
                return *graphic;
            }
        }
    }
    return nullptr;
}

} // namespace Engine2D
