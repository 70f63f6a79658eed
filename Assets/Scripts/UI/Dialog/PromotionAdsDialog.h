// The promotion of the makers' other game, opened by the menu when the remote switch is on: its button
// opens the game's public group; the menu goes on with its own dialogs once it closes.
#pragma once

#include "UI/Dialog.h"

#include <string>

class PromotionAdsDialog : public Dialog {
public:
    static PromotionAdsDialog* Create();

    // Opens the promotion link of the build settings, when it is a link that may be opened.
    void OnClickPromotionAds();
    // Only the click: the dialog closes through its close button.
    void OnTouchOutside() override;
};
