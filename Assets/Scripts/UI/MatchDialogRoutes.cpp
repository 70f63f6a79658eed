// The ways on from the table's dialogs.
#include "UI/MatchDialogRoutes.h"

#include "Data/Configs.h"
#include "Engine/Controller/GameController.h"
#include "Engine2D/Engine.h"
#include "Engine2D/Log.h"
#include "Engine2D/WeakRef.h"
#include "Monetisation/MultiAdsController.h"
#include "UI/Dialog/GetMoneyVideoDialog.h"
#include "UI/Dialog/LuckyDrawDialog.h"
#include "UI/Dialog/MatchDialogParts.h"
#include "UI/Dialog/ShopDialogV2.h"
#include "UI/DialogOpening.h"
#include "UI/TransitionUtils.h"

namespace Dominoes::UI {

namespace {

// The draw's own way on after a hand, when there is no draw to show: an interstitial, then the next deal.
void NextHandAfterAd(GameController& game) {
    MultiAdsController::GetInstance()->ShowInterstitial(Track::Category::dialog_lucky_draw,
                                                        [table = Engine2D::WeakRef<GameController>(&game)] {
                                                            if (auto* alive = table.Get()) {
                                                                alive->NewRound();
                                                            }
                                                        });
}

// Shows `draw` on the table; false, with a log line, when there is no draw or no canvas to show it on.
bool ShowDraw(LuckyDrawDialog* draw, GameController& game) {
    if (draw != nullptr && game.canvas() != nullptr) {
        MatchDialogParts::ShowOnTable(draw, &game);
        return true;
    }
    Engine2D::Log::Error("MatchDialogRoutes: no lucky draw to open on the table");
    if (draw != nullptr) {
        Engine2D::GameObject::Destroy(draw->GetGameObject());
    }
    return false;
}

} // namespace

void MatchDialogRoutes::OpenEndRoundLuckyDraw(GameController& game) {
    if (!ShowDraw(LuckyDrawDialog::Create(&game, true), game)) {
        // A table without its draw still goes on to the next hand.
        NextHandAfterAd(game);
    }
}

void MatchDialogRoutes::OpenResultLuckyDraw(GameController& game, std::function<void()> next) {
    if (!ShowDraw(LuckyDrawDialog::Create(&game, false, next), game) && next) {
        next();
    }
}

void MatchDialogRoutes::OpenGetChips(Engine2D::Canvas* canvas) {
    DialogOpening::ShowOn(GetMoneyVideoDialog::Create(nullptr, nullptr, nullptr), canvas);
}

void MatchDialogRoutes::OpenShop(Engine2D::Canvas* canvas) {
    // The table has no chip bar of its own for the shop to follow.
    DialogOpening::ShowOn(ShopDialogV2::Create(nullptr), canvas);
}

void MatchDialogRoutes::OpenMenu() {
    if (Engine2D::Engine::HasCurrent()) {
        TransitionUtils::openScene(Configs::SCENE_MENU);
    }
}

void MatchDialogRoutes::OpenTableThroughLoading() {
    if (Engine2D::Engine::HasCurrent()) {
        TransitionUtils::openScene(Configs::SCENE_GAME_OFFLINE, true, true);
    }
}

} // namespace Dominoes::UI
