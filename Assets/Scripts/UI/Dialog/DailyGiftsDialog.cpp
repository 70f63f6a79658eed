// The calendar's days as it opens, and its claim button.
#include "UI/Dialog/DailyGiftsDialog.h"

#include "Engine2D/GameObject.h"
#include "Engine2D/Ui/Button.h"
#include "UI/ButtonLog.h"
#include "UI/Items/DailyGiftItem.h"
#include "UI/MultilingualText.h"

DailyGiftsDialog* DailyGiftsDialog::Create() {
    return Load<DailyGiftsDialog>("DailyGiftsDialog");
}

// Days count from 1, so items[0] is day 1, and a null slot is skipped without shifting the later
// days. The buttons are refreshed last, after each item has been handed this dialog and could
// change its state.
void DailyGiftsDialog::Start() {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] != nullptr) {
            items[i]->UpdateUI(static_cast<std::int32_t>(i) + 1, *this);
        }
    }
    UpdateButtons();
}

void DailyGiftsDialog::UpdateButtons() {
    // isGetAllReward outranks hasRewardItem: once it is set, both the button and the text are
    // hidden.
    const bool claimable = !isGetAllReward && hasRewardItem != nullptr;
    if (buttonClaim != nullptr) {
        buttonClaim->GetGameObject()->SetActive(claimable);
    }
    if (textComeback != nullptr) {
        textComeback->GetGameObject()->SetActive(!isGetAllReward && hasRewardItem == nullptr);
    }
}

void DailyGiftsDialog::OnClaimClicked() {
    BUTTON_CLICK();
    if (hasRewardItem != nullptr) {
        hasRewardItem->GetReward();
    }
}
