// The dialog stand-ins of a table that has no dialogs yet.
#pragma once

#include "Engine/Controller/IMatchDialogs.h"

// Until the table has its dialogs: the next hand follows at once, and a finished game is followed by a new
// one, so a headless table plays on by itself.
class ContinuingMatchDialogs : public IMatchDialogs {
public:
    void ShowEndRoundDialog(GameController& game) override;
    void ShowResultDialog(GameController& game) override;
    void ShowPauseDialog(GameController& /*game*/) override {}
};
