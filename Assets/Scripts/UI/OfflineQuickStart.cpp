// The quick start's path to the table.
#include "UI/OfflineQuickStart.h"

#include "Data/ChipWallet.h"
#include "Data/MatchSetup.h"
#include "Engine2D/Log.h"
#include "Engine2D/Ui/Canvas.h"
#include "Engine2D/WeakRef.h"
#include "UI/Dialog/GetMoneyVideoDialog.h"
#include "UI/Dialog/SelectNumPlayerOfflineDialog.h"
#include "UI/MenuSceneView.h"
#include "UI/TableEntrance.h"

#include <string>

namespace Dominoes::UI {

// Lets the player pick a match in a dialog, then either begins it or offers more chips. Show only
// registers a listener and opens the dialog; Start runs later, when that listener fires with the
// chosen numbers. Start tests the balance first, and the match setup is written before the table
// scene is opened.
void OfflineQuickStart::Show(Engine2D::Canvas& canvas, MenuSceneView* menu) {
    auto* dialog = SelectNumPlayerOfflineDialog::Create();
    if (dialog == nullptr) {
        return;
    }
    // The listener can fire long after this call returns, so it holds weak references. With the
    // canvas gone the start is dropped, while a missing menu is simply passed on as null.
    dialog->AdStartGameClickListenner(
        [where = Engine2D::WeakRef<Engine2D::Canvas>(&canvas), menu = Engine2D::WeakRef<MenuSceneView>(menu)](
            std::int32_t numPlayer, std::int32_t betValue, std::int32_t winScore) {
            if (auto* shown = where.Get()) {
                Start(*shown, menu.Get(), numPlayer, betValue, winScore);
            }
        });
    dialog->Show(canvas, 0);
}

void OfflineQuickStart::Start(Engine2D::Canvas& canvas, MenuSceneView* menu, std::int32_t numPlayer,
                              std::int32_t betValue, std::int32_t winScore) {
    if (!ChipWallet::CanPay(betValue)) {
        Engine2D::Log::Info("Quick start: " + std::to_string(ChipWallet::Balance()) +
                            " chips cannot pay the stake of " + std::to_string(betValue));
        if (auto* offer = GetMoneyVideoDialog::Create(nullptr, nullptr, menu)) {
            offer->Show(canvas, 0);
        }
        return;
    }
    MatchSetup::StartQuickGame(numPlayer, betValue, winScore);
    TableEntrance::OpenDirectly();
}

} // namespace Dominoes::UI
