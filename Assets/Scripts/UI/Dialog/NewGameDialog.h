// The question the bet dialog asks when the chosen mode has a saved game: continue it, or start anew
// for the stake just chosen.
#pragma once

#include "UI/Dialog.h"

class MultilingualText;

class NewGameDialog : public Dialog {
public:
    static NewGameDialog* Create();

    void OnContinueClicked();
    void OnNewClicked();

    MultilingualText* textTitle = nullptr;
    MultilingualText* textDescription = nullptr;
    MultilingualText* textContinue = nullptr;
    MultilingualText* textNew = nullptr;
    Engine2D::GameObject* continueButton = nullptr;
    Engine2D::GameObject* NewButton = nullptr;

protected:
    void Start() override;
};
