// The launcher scene, the game's first: the logo over the backdrop, and the launcher that starts the
// services and opens the menu.
#pragma once

#include "Scenes/SceneDeclaration.h"

namespace Dominoes::Scenes {

struct LauncherScene : SceneDeclaration<LauncherScene> {
    static constexpr const char* Name = "Launcher";

    static void Build(Engine2D::SceneGraph& scene);
};

} // namespace Dominoes::Scenes
