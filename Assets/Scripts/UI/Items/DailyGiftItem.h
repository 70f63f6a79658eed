// One day of the daily gift calendar: its label, its coins, and whether it can be claimed now (the day the
// calendar has reached, a full day after the last claim).
#pragma once

#include "Engine2D/Component.h"

#include <cstdint>
#include <functional>

class DailyGiftsDialog;
class MultilingualText;

namespace Engine2D {
class Button;
class Text;
} // namespace Engine2D

class DailyGiftItem : public Engine2D::Component {
public:
    // Seconds of local time since the start of year 1, whole: what the calendar measures days in.
    using Clock = std::function<std::int64_t()>;
    // A claim needs more than this many seconds since the last one.
    static constexpr std::int64_t SECONDS_BETWEEN_CLAIMS = 86399;

    // The local clock unless a test gives its own; an empty clock puts the local one back.
    static void SetClock(Clock clock);
    static std::int64_t Now();
    static std::int64_t LocalClock();

    void UpdateUI(std::int32_t day, DailyGiftsDialog& dialog);
    void OnItemClicked();
    // Claims the day when it is claimable: coins, the calendar's next day and the claim's time.
    void GetReward();
    // Greys the item out and ticks it; the dialog forgets it as the claimable one.
    void Disable();

    std::int32_t Reward() const;

    std::int32_t day = 0;
    MultilingualText* textDay = nullptr;
    Engine2D::Text* textRewards = nullptr;
    Engine2D::GameObject* check = nullptr;
    Engine2D::Button* button = nullptr;
    bool canGetReward = false;
    DailyGiftsDialog* dailyDialog = nullptr;
};
