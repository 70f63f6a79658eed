// Finds the topmost UI raycast target under a screen point: top canvas first, and within a canvas the
// last in drawing order (later siblings and children on top).
#pragma once

#include "Engine2D/Vector2.h"

namespace Engine2D {

class Graphic;
class SceneGraph;

class UiRaycaster {
public:
    // Active, enabled graphics that are raycast targets, inside their masks, not under a group that lets
    // raycasts through. nullptr when none.
    static Graphic* Raycast(const SceneGraph& scene, Vector2 screen);
};

} // namespace Engine2D
