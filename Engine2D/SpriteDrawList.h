// What one camera draws of the world, back to front: each sprite with its corners in screen pixels.
#pragma once

#include "Engine2D/Color.h"
#include "Engine2D/Vector2.h"

#include <vector>

namespace Engine2D {

class Camera;
class SceneGraph;
class SpriteRenderer;

struct SpriteDrawItem {
    const SpriteRenderer* sprite = nullptr;
    // Screen pixels from the top-left: the picture's bottom-left, bottom-right, top-right, top-left.
    Vector2 corners[4];
    Color color;
    bool flipX = false;
    bool flipY = false;
};

class SpriteDrawList {
public:
    // Active, enabled sprites with a picture on a layer the camera's culling mask takes, ordered by
    // sorting layer, then order, then hierarchy (later children on top); sorting groups sort as units.
    static std::vector<SpriteDrawItem> Collect(const SceneGraph& scene, const Camera& camera);
};

} // namespace Engine2D
