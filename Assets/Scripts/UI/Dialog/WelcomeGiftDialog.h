// The one-time welcome coin gift (5000 coins).
#pragma once

#include "UI/Dialog/OneTimeCoinGiftDialog.h"

class WelcomeGiftDialog : public OneTimeCoinGiftDialog {
public:
    WelcomeGiftDialog();
    static WelcomeGiftDialog* Create();
    bool CanGetWelcomeGift() const { return Claimable(); }
};
