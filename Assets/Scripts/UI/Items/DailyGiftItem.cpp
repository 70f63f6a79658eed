// A day of the calendar: whether it is claimable, and its claim.
#include "UI/Items/DailyGiftItem.h"

#include "Data/Config/DailyGift.h"
#include "Data/DataManager.h"
#include "Data/Prefs.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/KeyValueStore.h"
#include "Engine2D/Ui/Button.h"
#include "Engine2D/Ui/Text.h"
#include "UI/ButtonLog.h"
#include "UI/Dialog/DailyGiftsDialog.h"
#include "UI/MultilingualText.h"

#include <chrono>
#include <ctime>
#include <string>

namespace {

// From 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t YEAR_ONE_TO_UNIX = 62135596800;

// The clock lives in a function-local static, built on first use and empty until SetClock fills
// it; Now takes an empty clock as a request for LocalClock.
DailyGiftItem::Clock& InstalledClock() {
    static DailyGiftItem::Clock clock;
    return clock;
}

} // namespace

void DailyGiftItem::SetClock(Clock clock) {
    InstalledClock() = std::move(clock);
}

std::int64_t DailyGiftItem::Now() {
    const auto& clock = InstalledClock();
    return clock ? clock() : LocalClock();
}

std::int64_t DailyGiftItem::LocalClock() {
    const std::time_t unix = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&unix, &local);
    // Adding the zone's offset makes the count follow the wall clock, and the constant moves it to
    // year one. At UTC+7, Unix time 0 gives 0 + 25200 + 62135596800 = 62135622000.
    return std::int64_t{unix} + local.tm_gmtoff + YEAR_ONE_TO_UNIX;
}

std::int32_t DailyGiftItem::Reward() const {
    const auto& rewards = Dominoes::Config::DailyGift::rewards;
    // The sign is tested before the cast, since a negative day would turn into a huge index. Day 0
    // pays 0 whatever entry 0 holds, and so does a day past the end of the list.
    return day > 0 && static_cast<std::size_t>(day) < rewards.size() ? rewards[static_cast<std::size_t>(day)]
                                                                     : 0;
}

void DailyGiftItem::UpdateUI(std::int32_t itemDay, DailyGiftsDialog& dialog) {
    day = itemDay;
    // Set before the branches below, because Disable reports to the dialog through this pointer.
    dailyDialog = &dialog;
    if (textDay != nullptr) {
        textDay->setKey("dialog_daily_gift_day_n_key", day);
    }
    if (textRewards != nullptr) {
        textRewards->SetText(std::to_string(Reward()));
    }
    const std::int64_t now = Now();
    const std::int32_t currentDay = Prefs::GetInt(Prefs::current_daily_reward);
    const auto lastClaim = static_cast<std::int64_t>(Prefs::GetFloat(Prefs::last_time_get_daily_reward));
    if (day == currentDay) {
        // The comparison is strict: 86399 seconds after the last claim is still too early, 86400
        // is enough.
        canGetReward = now - lastClaim > SECONDS_BETWEEN_CLAIMS;
        if (canGetReward) {
            dialog.hasRewardItem = this;
        }
    } else if (day < currentDay) {
        // Disable also clears the dialog's hasRewardItem, so the current day's item has to be
        // updated after those of past days to stay registered.
        Disable();
    }
    if (currentDay > DailyGiftsDialog::LAST_DAY) {
        dialog.isGetAllReward = true;
    }
}

void DailyGiftItem::OnItemClicked() {
    BUTTON_CLICK();
    GetReward();
}

void DailyGiftItem::GetReward() {
    if (!canGetReward) {
        Engine2D::Log::Info("DailyGiftItem: day " + std::to_string(day) + " cannot be claimed now");
        return;
    }
    // Dropped before anything is paid, so a second click on the same day stops at the check above.
    canGetReward = false;
    auto& store = Engine2D::KeyValueStore::Current();
    store.SetInt(Prefs::current_daily_reward, day + 1);
    // The key is a float in stores already installed; at today's counts it keeps a multiple of 4096 s.
    store.SetFloat(Prefs::last_time_get_daily_reward, static_cast<float>(Now()));
    if (auto* progress = DataManager::Instance()) {
        progress->IncreaseCoin(Reward());
    }
    Disable();
}

void DailyGiftItem::Disable() {
    if (button != nullptr) {
        button->SetInteractable(false);
    }
    if (check != nullptr) {
        check->SetActive(true);
    }
    if (dailyDialog != nullptr) {
        // Cleared first, so UpdateButtons runs with no claimable item registered.
        dailyDialog->hasRewardItem = nullptr;
        dailyDialog->UpdateButtons();
    }
}
