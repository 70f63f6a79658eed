// The dialog stand-ins of a table that plays on by itself.
#include "Engine/Controller/ContinuingMatchDialogs.h"

#include "Engine/Controller/GameController.h"

void ContinuingMatchDialogs::ShowEndRoundDialog(GameController& game) {
    game.NewRound();
}

void ContinuingMatchDialogs::ShowResultDialog(GameController& game) {
    // A finished game is a new one for the stake, as the result dialog's play-again makes it.
    game.Info().state = 0;
    game.OnNewGame();
}
