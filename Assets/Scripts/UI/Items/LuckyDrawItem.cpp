// A lucky-draw card: the touch, the amounts by stake and the turn.
#include "UI/Items/LuckyDrawItem.h"

#include "Data/MatchInfo.h"
#include "Data/MatchSetup.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/Log.h"
#include "Engine2D/Tweens.h"
#include "Engine2D/Ui/Image.h"
#include "Engine2D/Ui/Text.h"
#include "UI/ButtonLog.h"
#include "UI/Dialog/LuckyDrawDialog.h"

#include <string>

namespace {

// Takes a card from touch to payout. OnClicked locks the card and hands it to ClickedCallBack;
// SetLuckyDrawItemType stores the grade it is given and calls UpdateItem, which reads the match's
// stake, picks the amount for that grade and swaps the back for the face. IsTurned reads the face
// layer's active flag, so Start has to hide that layer for a fresh card to count as unturned.
constexpr const char* ICON_NAME = "chip";

} // namespace

const LuckyDrawItem::Amounts& LuckyDrawItem::AmountsFor(std::int32_t bet) {
    // Tested from the highest limit down, so the first match is the largest one reached: 2499
    // falls to the 500 list, 49 to amountChip0.
    if (bet >= 2500) {
        return amountChip2500;
    }
    if (bet >= 500) {
        return amountChip500;
    }
    if (bet >= 50) {
        return amountChip50;
    }
    return amountChip0;
}

void LuckyDrawItem::Start() {
    if (itemLayer != nullptr) {
        itemLayer->SetActive(false);
    }
    if (backgroundIcon != nullptr) {
        backgroundIcon->SetActive(true);
    }
}

void LuckyDrawItem::OnClicked() {
    BUTTON_CLICK();
    LuckyDrawDialog::isClickItem = true;
    if (lockedParent || locked) {
        return;
    }
    // Locked before the callback, so another touch during it is ignored; nothing in this class
    // unlocks the card again.
    locked = true;
    if (ClickedCallBack) {
        ClickedCallBack(*this);
    }
}

void LuckyDrawItem::SetValue() {
    const std::int32_t bet = Dominoes::MatchSetup::Info().betValue;
    if (bet < 0) {
        Engine2D::Log::Warning("LuckyDrawItem: the stake " + std::to_string(bet) +
                               " is negative; the draw pays as "
                               "for no stake");
    }
    amountValue = AmountsFor(bet);
}

void LuckyDrawItem::SetLuckyDrawItemType(::LuckyDrawItemType type) {
    luckyDrawItemType = type;
    UpdateItem();
}

void LuckyDrawItem::UpdateItem() {
    SetValue();
    const auto grade = static_cast<std::size_t>(luckyDrawItemType);
    // With a stake of 500 and grade 3, entry 3 of amountChip500 makes chip 40; a grade outside the
    // nine entries pays 0.
    chip = grade < amountValue.size() ? amountValue[grade] : 0;
    if (iconImage != nullptr) {
        iconImage->SetSprite(std::string(ICON_FOLDER) + ICON_NAME);
    }
    if (textItem != nullptr) {
        textItem->SetText(std::to_string(chip));
    }
    if (itemLayer != nullptr) {
        itemLayer->SetActive(true);
    }
    if (backgroundIcon != nullptr) {
        backgroundIcon->SetActive(false);
    }
    // The card turns: it opens out from its edge on real time, over a table that may be frozen.
    Engine2D::Transform& transform = *GetTransform();
    transform.SetLocalScale({0.0F, 1.0F, 1.0F});
    Engine2D::Tweens::Scale(transform, 1.0F, TURN_SECONDS)->SetUnscaledTime(true);
}

bool LuckyDrawItem::IsTurned() const {
    return itemLayer != nullptr && itemLayer->ActiveSelf();
}
