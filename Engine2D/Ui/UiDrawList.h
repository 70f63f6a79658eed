// What the canvases draw, back to front: each graphic with its screen rect, colour (alphas of its groups
// applied) and the clip its masks leave. Bottom canvas first; within a canvas, hierarchy order.
#pragma once

#include "Engine2D/Color.h"
#include "Engine2D/Ui/RectTransform.h"

#include <optional>
#include <vector>

namespace Engine2D {

class Graphic;
class SceneGraph;

struct UiDrawItem {
    const Graphic* graphic = nullptr;
    Rect screen;
    Color color;
    std::optional<Rect> clip;
};

class UiDrawList {
public:
    // Fully transparent and fully clipped graphics are left out: they would draw nothing.
    static std::vector<UiDrawItem> Collect(const SceneGraph& scene);
    // Every graphic of one canvas's tree in drawing order, drawn or not (what the raycast walks).
    static void GraphicsInOrder(const GameObject& root, std::vector<Graphic*>& out);
};

} // namespace Engine2D
