// The launcher scene, the game's first: the logo over the backdrop, and the launcher that starts the
// services and opens the menu.
#pragma once

namespace Engine2D {
class SceneGraph;
class SceneManager;
} // namespace Engine2D

namespace Dominoes::Scenes {

class LauncherScene {
public:
    static constexpr const char* Name = "Launcher";

    static void Register(Engine2D::SceneManager& scenes);
    static void Build(Engine2D::SceneGraph& scene);
};

} // namespace Dominoes::Scenes
