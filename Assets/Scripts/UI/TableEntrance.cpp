// Leaving the menu for the table, behind the game's fade.
#include "UI/TableEntrance.h"

#include "Data/Configs.h"
#include "Engine2D/Engine.h"
#include "UI/TransitionUtils.h"

namespace Dominoes::UI {

void TableEntrance::OpenThroughLoading() {
    if (Engine2D::Engine::HasCurrent()) {
        TransitionUtils::openScene(Configs::SCENE_GAME_OFFLINE, true, true);
    }
}

void TableEntrance::OpenDirectly() {
    if (Engine2D::Engine::HasCurrent()) {
        TransitionUtils::openScene(Configs::SCENE_GAME_OFFLINE);
    }
}

} // namespace Dominoes::UI
