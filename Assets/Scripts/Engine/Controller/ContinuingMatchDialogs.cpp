// The dialog stand-ins of a table that plays on by itself.
#include "Engine/Controller/ContinuingMatchDialogs.h"

#include "Engine/Controller/GameController.h"
#include "Engine2D/Log.h"

void ContinuingMatchDialogs::ShowEndRoundDialog(GameController& game) {
    // The hand's points and count were saved at its end; the bar shows them once play goes on, as the
    // end-of-hand dialog's continue makes it.
    if (auto* records = game.records()) {
        records->UpdateTopBar();
    }
    game.NewRound();
}

void ContinuingMatchDialogs::ShowResultDialog(GameController& game) {
    // A finished game is a new one for the stake, as the result dialog's play-again makes it; with too few
    // chips for the stake the run of games ends here, where the dialog would offer chips instead.
    game.Info().state = 0;
    if (!game.CanCoverStake()) {
        Engine2D::Log::Info("The stake of the next game is more than the chips left: no more games");
        return;
    }
    game.OnNewGame();
}
