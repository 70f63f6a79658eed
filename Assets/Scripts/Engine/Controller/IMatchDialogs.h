// Where the match flow hands over to the dialogs of the table: the end of a hand, the result of a game and
// the pause dialog. Each ends by calling back into the controller (NewRound, NewGame, or leaving).
#pragma once

class GameController;

class IMatchDialogs {
public:
    virtual ~IMatchDialogs() = default;
    virtual void ShowEndRoundDialog(GameController& game) = 0;
    virtual void ShowResultDialog(GameController& game) = 0;
    virtual void ShowPauseDialog(GameController& game) = 0;
};
