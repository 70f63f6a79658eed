// "LoadingScene": the short stop between the menu and the table, where the interstitial is shown.
#pragma once

#include "Data/Configs.h"
#include "Scenes/SceneDeclaration.h"

namespace Dominoes::Scenes {

struct LoadingScene : SceneDeclaration<LoadingScene> {
    static constexpr std::string_view Name = Configs::SCENE_LOADING;

    static void Build(Engine2D::SceneGraph& scene);
};

} // namespace Dominoes::Scenes
