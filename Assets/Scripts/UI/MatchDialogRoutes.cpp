// The ways on from the table's dialogs.
#include "UI/MatchDialogRoutes.h"

#include "Data/Configs.h"
#include "Engine/Controller/GameController.h"
#include "Engine2D/Engine.h"
#include "Engine2D/Log.h"
#include "Engine2D/SceneManager.h"
#include "Engine2D/WeakRef.h"
#include "Monetisation/MultiAdsController.h"
#include "UI/Dialog/ShopDialogV2.h"

#include <string>

namespace Dominoes::UI {

namespace {

void LoadScene(std::string_view name) {
    if (!Engine2D::Engine::HasCurrent()) {
        return;
    }
    auto& scenes = Engine2D::Engine::Current().GetSceneManager();
    if (!scenes.HasScene(name)) {
        Engine2D::Log::Error("MatchDialogRoutes: no scene named " + std::string(name));
        return;
    }
    scenes.LoadScene(name);
}

void ShowOn(Dialog* dialog, Engine2D::Canvas* canvas) {
    if (dialog == nullptr) {
        return;
    }
    if (canvas == nullptr) {
        Engine2D::Log::Error("MatchDialogRoutes: no canvas to open " + dialog->GetGameObject()->Name() +
                             " on");
        Engine2D::GameObject::Destroy(dialog->GetGameObject());
        return;
    }
    dialog->Show(*canvas, 0);
}

} // namespace

void MatchDialogRoutes::OpenEndRoundLuckyDraw(GameController& game) {
    // The draw's own way on after a hand: an interstitial, then the next deal.
    MultiAdsController::GetInstance()->ShowInterstitial(Track::Category::dialog_lucky_draw,
                                                        [table = Engine2D::WeakRef<GameController>(&game)] {
                                                            if (auto* alive = table.Get()) {
                                                                alive->NewRound();
                                                            }
                                                        });
}

void MatchDialogRoutes::OpenResultLuckyDraw(GameController& /*game*/, std::function<void()> next) {
    if (next) {
        next();
    }
}

void MatchDialogRoutes::OpenGetChips(Engine2D::Canvas* /*canvas*/) {
    Engine2D::Log::Warning("MatchDialogRoutes: the get-chips offer is not part of this build");
}

void MatchDialogRoutes::OpenShop(Engine2D::Canvas* canvas) {
    // The table has no chip bar of its own for the shop to follow.
    ShowOn(ShopDialogV2::Create(nullptr), canvas);
}

void MatchDialogRoutes::OpenMenu() {
    LoadScene(Configs::SCENE_MENU);
}

void MatchDialogRoutes::OpenTableThroughLoading() {
    MultiAdsController::GetInstance()->ShowInterstitial(Track::Category::scene_loading,
                                                        [] { LoadScene(Configs::SCENE_GAME_OFFLINE); });
}

} // namespace Dominoes::UI
