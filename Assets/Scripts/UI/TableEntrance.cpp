// Leaving the menu for the table.
#include "UI/TableEntrance.h"

#include "Data/Configs.h"
#include "Engine2D/Engine.h"
#include "Engine2D/SceneManager.h"
#include "Monetisation/MultiAdsController.h"

namespace Dominoes::UI {

void TableEntrance::OpenThroughLoading() {
    MultiAdsController::GetInstance()->ShowInterstitial(Track::Category::scene_loading,
                                                        [] { OpenDirectly(); });
}

void TableEntrance::OpenDirectly() {
    if (Engine2D::Engine::HasCurrent()) {
        Engine2D::Engine::Current().GetSceneManager().LoadScene(Configs::SCENE_GAME_OFFLINE);
    }
}

} // namespace Dominoes::UI
