// The demo table with a dialog built from the kit over it: a check of the dialogs' look in the window.
#pragma once

namespace Engine2D {
class SceneGraph;
class SceneManager;
} // namespace Engine2D

namespace Dominoes::Scenes {

class DialogShowcaseScene {
public:
    static constexpr const char* Name = "DialogShowcase";

    static void Register(Engine2D::SceneManager& scenes);
    static void Build(Engine2D::SceneGraph& scene);
};

} // namespace Dominoes::Scenes
