// The daily gift calendar: one day's coins a day, claimed in order, a full day apart.
#pragma once

#include "UI/Dialog.h"

#include <cstdint>
#include <vector>

class DailyGiftItem;
class MultilingualText;

namespace Engine2D {
class Button;
}

class DailyGiftsDialog : public Dialog {
public:
    // The calendar's last day: once the next day is past it, every gift has been taken.
    static constexpr std::int32_t LAST_DAY = 6;

    static DailyGiftsDialog* Create();

    void OnClaimClicked();
    // The claim button while a day is claimable, the come-back text while none is, neither once all are
    // taken.
    void UpdateButtons();

    Engine2D::Button* buttonClaim = nullptr;
    MultilingualText* textComeback = nullptr;
    std::vector<DailyGiftItem*> items;
    DailyGiftItem* hasRewardItem = nullptr;
    bool isGetAllReward = false;

protected:
    void Start() override;
};
