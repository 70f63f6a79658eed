// Draws the scene at the end of each frame; the headless backend installs none.
#pragma once

namespace Engine2D {

class SceneGraph;

class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual void Draw(SceneGraph& scene) = 0;
};

} // namespace Engine2D
