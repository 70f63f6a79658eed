// The one-time sponsor coin gift (2000 coins).
#pragma once

#include "UI/Dialog/OneTimeCoinGiftDialog.h"

class SponserGiftDialog : public OneTimeCoinGiftDialog {
public:
    SponserGiftDialog();
    static SponserGiftDialog* Create();
    bool CanGetGift() const { return Claimable(); }
};
