// The rules of the mode about to be played, opened from the bet dialog's help button.
#pragma once

#include "UI/Dialog.h"

class MultilingualText;

class RuleDialog : public Dialog {
public:
    // Shown and hidden without the pop.
    static RuleDialog* Create();

    MultilingualText* textTitle = nullptr;
    MultilingualText* textMode = nullptr;
    MultilingualText* textRule = nullptr;
    MultilingualText* textGotIt = nullptr;

    void OnGotItClicked();

protected:
    void Start() override;
};
