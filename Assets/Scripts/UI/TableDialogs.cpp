// Opening the table's dialogs.
#include "UI/TableDialogs.h"

#include "Engine/Controller/GameController.h"
#include "UI/Dialog/EndRoundDialog.h"
#include "UI/Dialog/MatchDialogParts.h"
#include "UI/Dialog/PauseDialogV2.h"
#include "UI/Dialog/ResultDialog.h"

namespace Dominoes::UI {

// Opens the match's dialogs on request from the game controller. Attach has to run first: it adds
// this component to the controller's object and registers it there. Each Show method then creates
// its dialog and passes it to ShowOnTable, and only the pause is remembered between calls.
TableDialogs& TableDialogs::Attach(GameController& game) {
    auto& dialogs = *game.GetGameObject()->AddComponent<TableDialogs>();
    game.SetDialogs(&dialogs);
    return dialogs;
}

void TableDialogs::ShowEndRoundDialog(GameController& game) {
    MatchDialogParts::ShowOnTable(EndRoundDialog::Create(game), &game);
}

void TableDialogs::ShowResultDialog(GameController& game) {
    MatchDialogParts::ShowOnTable(ResultDialog::Create(game), &game);
}

void TableDialogs::ShowPauseDialog(GameController& game) {
    // The reference is weak, so it stops counting as open once the dialog is destroyed, and no
    // close callback has to reset it.
    if (_pause) {
        return;
    }
    auto* pause = PauseDialogV2::Create(game);
    _pause = Engine2D::WeakRef<PauseDialogV2>(pause);
    MatchDialogParts::ShowOnTable(pause, &game);
}

} // namespace Dominoes::UI
