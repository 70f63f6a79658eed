// "MenuScene": the chip bar, shop and settings along the top, the game's name over a bobbing tile, the
// three mode buttons (Block and All Fives each in a locked and an unlocked look) and the quick game.
#pragma once

#include "Data/Configs.h"
#include "Scenes/SceneDeclaration.h"

namespace Dominoes::Scenes {

struct MenuScene : SceneDeclaration<MenuScene> {
    static constexpr std::string_view Name = Configs::SCENE_MENU;

    static void Build(Engine2D::SceneGraph& scene);
};

} // namespace Dominoes::Scenes
