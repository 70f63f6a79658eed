// The canvases' drawing order: canvas order, then hierarchy order.
#include "Engine2D/Ui/UiDrawList.h"

#include "Engine2D/SceneGraph.h"
#include "Engine2D/Ui/Canvas.h"
#include "Engine2D/Ui/Graphic.h"
#include "Engine2D/Ui/Mask.h"

namespace Engine2D {

// Flattens each canvas tree depth first, an object's graphics before its children's, and turns the
// visible ones into draw items. Later entries are drawn over earlier ones. An inactive object
// drops its whole subtree, whereas a disabled graphic drops only itself. The recursion appends to
// the caller's vector without clearing it, so Collect() empties it between canvases.
void UiDrawList::GraphicsInOrder(const GameObject& root, std::vector<Graphic*>& out) {
    if (!root.ActiveInHierarchy()) {
        return;
    }
    for (Graphic* graphic : root.GetComponents<Graphic>()) {
        if (graphic->Enabled()) {
            out.push_back(graphic);
        }
    }
    for (const Transform* child : root.GetTransform().Children()) {
        GraphicsInOrder(*child->GetGameObject(), out);
    }
}

std::vector<UiDrawItem> UiDrawList::Collect(const SceneGraph& scene) {
    std::vector<UiDrawItem> items;
    std::vector<Graphic*> graphics;
    for (const Canvas* canvas : Canvas::AllCanvases(scene)) {
        graphics.clear();
        GraphicsInOrder(*canvas->GetGameObject(), graphics);
        for (const Graphic* graphic : graphics) {
            const Color color = graphic->DrawColor();
            if (color.a <= 0.0F) {
                continue;
            }
            const Rect screen = graphic->rectTransform().ScreenRect();
            const std::optional<Rect> clip = Mask::ClipFor(*graphic->GetGameObject());
            // No clip value means no mask applies, and the graphic is kept wherever it lies.
            if (clip && screen.Intersect(*clip).width <= 0.0F) {
                continue;
            }
            items.push_back({graphic, screen, color, clip});
        }
    }
    return items;
}

} // namespace Engine2D
