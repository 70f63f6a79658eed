// The table's real dialogs behind the match flow's hand-over points: the end of a hand, the result of a
// game and the pause, each opened on the table's canvas.
#pragma once

#include "Engine/Controller/IMatchDialogs.h"
#include "Engine2D/Component.h"
#include "Engine2D/WeakRef.h"

class PauseDialogV2;

namespace Dominoes::UI {

class TableDialogs : public Engine2D::Component, public IMatchDialogs {
public:
    // Adds the dialogs to `game`'s object and wires them into it.
    static TableDialogs& Attach(GameController& game);

    void ShowEndRoundDialog(GameController& game) override;
    void ShowResultDialog(GameController& game) override;
    // A second press while the pause is open opens no second one.
    void ShowPauseDialog(GameController& game) override;

private:
    Engine2D::WeakRef<PauseDialogV2> _pause;
};

} // namespace Dominoes::UI
