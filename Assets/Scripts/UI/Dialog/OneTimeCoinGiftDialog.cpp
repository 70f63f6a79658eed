// Showing and claiming a one-time coin gift.
#include "UI/Dialog/OneTimeCoinGiftDialog.h"

#include "Data/DataManager.h"
#include "Data/Prefs.h"
#include "Engine2D/KeyValueStore.h"
#include "Engine2D/Ui/Button.h"
#include "Engine2D/Ui/Text.h"
#include "UI/ButtonLog.h"

#include <string>

bool OneTimeCoinGiftDialog::Claimable() const {
    return Prefs::GetInt(_claimableKey) == 1;
}

void OneTimeCoinGiftDialog::Start() {
    if (textReward != nullptr) {
        textReward->SetText(std::to_string(_amount));
    }
    if (buttonClaim != nullptr) {
        buttonClaim->SetInteractable(Claimable());
    }
}

void OneTimeCoinGiftDialog::OnClaimClicked() {
    BUTTON_CLICK();
    // Read again at the press: a second tap before the dialog has gone finds the key cleared.
    if (!Claimable()) {
        Engine2D::Log::Info(std::string(_claimableKey) + " is 0: the gift was already claimed");
        return;
    }
    if (auto* progress = DataManager::Instance()) {
        progress->IncreaseCoin(_amount);
    }
    Engine2D::KeyValueStore::Current().SetInt(_claimableKey, 0);
    if (buttonClaim != nullptr) {
        buttonClaim->SetInteractable(false);
    }
    Hide();
}
