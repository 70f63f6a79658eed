// The menu's start, its buttons, and the order of the dialogs it opens by itself.
#include "UI/MenuSceneController.h"

#include "Data/DataManager.h"
#include "Data/Prefs.h"
#include "Engine2D/AudioClip.h"
#include "Engine2D/Engine.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/KeyValueStore.h"
#include "Engine2D/Log.h"
#include "Engine2D/Tweens.h"
#include "Engine2D/Ui/Canvas.h"
#include "Engine2D/Ui/Text.h"
#include "Monetisation/FirebaseAnalyticsAgent.h"
#include "Monetisation/MultiAdsController.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Services/IRemoteConfigManager.h"
#include "UI/ButtonLog.h"
#include "UI/Dialog/PromotionAdsDialog.h"
#include "UI/Dialog/RatingDialogV2.h"
#include "UI/Dialog/SettingDialogV3.h"
#include "UI/IShellFeatures.h"
#include "UI/MultilingualText.h"
#include "UI/SoundManager.h"
#include "UI/Utilities.h"

#include <string>

namespace {

// Runs the menu scene. Start sets off a chain of automatic dialogs, where each step gets the next
// one as a callback, and sets up labels, chips, locks, tile movement and music without waiting for
// that chain. The chip count and the mode locks are read from the key-value store, and the fields
// and buttons here only mirror it. Most button handlers hand over to the shell features, which
// open the dialogs; picking an open mode first writes it to the match info.
constexpr const char* PROMOTION_SWITCH = "starhaven_promotion";
constexpr const char* DRAW_KEY = "dialog_select_game_mode_button_draw_key";
constexpr const char* BLOCK_KEY = "dialog_select_game_mode_button_block_key";
constexpr const char* ALL_FIVES_KEY = "dialog_select_game_mode_button_all_five_key";

// Off when the remote configuration is not there or cannot answer: no promotion is better than a stuck menu.
bool PromotionSwitchedOn() {
    try {
        // Resolving the manager and reading the switch sit in the same try, so a missing service
        // and a failed read both end as false.
        return Ovra::ServiceLocator::Resolve<Ovra::IRemoteConfigManager>()->GetBool(PROMOTION_SWITCH);
    } catch (const std::exception& failure) {
        Engine2D::Log::Info(std::string("No promotion: the remote switch cannot be read (") + failure.what() +
                            ")");
        return false;
    }
}

Dominoes::UI::IShellFeatures& Features() {
    // Fetched on each use rather than kept, so a handler works with whatever is current at the
    // click.
    return Dominoes::UI::IShellFeatures::Current();
}

} // namespace

void MenuSceneController::Start() {
    // The callback may run long after this call, when the promotion closes, so it holds the menu
    // weakly and does nothing once the menu is gone. With no promotion it runs right here, before
    // the labels and chips are set.
    ShowPromotionThen([self = Engine2D::WeakRef<MenuSceneController>(this)] {
        if (auto* menu = self.Get()) {
            menu->ShowAutomaticDialogs();
        }
    });
    SetModeLabels();
    UpdateChip();
    UnlockMode();
    Invoke("StartTileBob", TILE_BOB_DELAY, [this] { StartTileBob(); });
    PlayMusic();
}

void MenuSceneController::ShowPromotionThen(std::function<void()> next) {
    // The remote switch is read only while isFirstOpen still holds. When the switch is off the
    // flag stays set, so a later menu start in the same run asks again.
    if (!Dominoes::Utilities::isFirstOpen || !PromotionSwitchedOn()) {
        next();
        return;
    }
    // Cleared before the dialog is created, so a promotion that cannot be created still uses up
    // this run's turn.
    Dominoes::Utilities::isFirstOpen = false;
    auto* promotion = canvas != nullptr ? PromotionAdsDialog::Create() : nullptr;
    if (promotion == nullptr) {
        next();
        return;
    }
    // From here the dialog owns the way on; every other path has called next itself. It is handed
    // over before Show so that it is in place however soon the dialog closes.
    promotion->OnHide(std::move(next));
    promotion->Show(*canvas, 0);
}

void MenuSceneController::SetModeLabels() {
    // The locked and the open button of a mode share one key, so both carry the same name.
    // SetKeyOf skips a label the scene lacks.
    for (const auto& [button, key] :
         {std::pair{drawGame, DRAW_KEY}, std::pair{blockGameUnLock, BLOCK_KEY},
          std::pair{blockGameLock, BLOCK_KEY}, std::pair{allFivesUnLock, ALL_FIVES_KEY},
          std::pair{allFivesLock, ALL_FIVES_KEY}}) {
        MultilingualText::SetKeyOf(button.label, key);
    }
}

void MenuSceneController::StartTileBob() {
    if (dominoAnimation == nullptr) {
        return;
    }
    auto bob = Engine2D::Tweens::MoveBy(dominoAnimation->GetTransform(), {0.0F, TILE_BOB_HEIGHT, 0.0F},
                                        TILE_BOB_SECONDS);
    // Yoyo plays every second loop backwards: 0.1 units up in 0.6 seconds, then 0.6 seconds back
    // down, so the tile returns to its place every 1.2 seconds and never drifts.
    bob->SetEase(Engine2D::Ease::Linear).SetLoops(Engine2D::Tween::INFINITE_LOOPS, Engine2D::LoopType::Yoyo);
}

void MenuSceneController::PlayMusic() {
    if (SoundManager::instance == nullptr) {
        return;
    }
    SoundManager::instance->UpdateVolume();
    SoundManager::instance->SetBackgroundClip(Engine2D::AudioClip::Load(MENU_MUSIC));
}

// The welcome gift first; the rating request and the banner once it has gone.
void MenuSceneController::ShowAutomaticDialogs() {
    const auto next = [self = Engine2D::WeakRef<MenuSceneController>(this)] {
        if (auto* menu = self.Get()) {
            menu->ShowRatingThenBanner();
        }
    };
    // A store without this entry reads as 0, so a new player gets the gift; any other value goes
    // straight on.
    if (Engine2D::KeyValueStore::Current().GetInt(Prefs::welcom_gift, 0) == 0) {
        Features().ShowWelcomeGift(*this, next);
    } else {
        next();
    }
}

// The rating request once a run, on the second to fifth launch of a version, until the player has rated.
void MenuSceneController::ShowRatingThenBanner() {
    const auto& store = Engine2D::KeyValueStore::Current();
    const std::int32_t launches = store.GetInt(Prefs::rating_count, 0);
    // Both launch bounds are included: with 2 and 5, launch 1 is too early, 2 to 5 may ask and 6
    // is too late. isRated has to be true for the request and is cleared by it, which limits it to
    // one per run.
    if (store.GetInt(Prefs::rating_active, 0) == 0 && launches >= FIRST_RATING_LAUNCH &&
        launches <= LAST_RATING_LAUNCH && Dominoes::Utilities::isRated) {
        Dominoes::Utilities::isRated = false;
        if (auto* rating = canvas != nullptr ? RatingDialogV2::Create() : nullptr) {
            rating->Show(*canvas, 0);
        }
    }
    // Reached with or without a rating request, and no callback ties it to that dialog closing.
    Dominoes::MultiAdsController::GetInstance()->ShowBannerAd();
}

void MenuSceneController::onDrawGameClicked() {
    BUTTON_CLICK();
    OnGameModeClicked(GameConfigs::GameMode::Draw);
}

void MenuSceneController::onBlockGameClicked() {
    BUTTON_CLICK();
    OnGameModeClicked(GameConfigs::GameMode::Block);
}

void MenuSceneController::onAllFivesClicked() {
    BUTTON_CLICK();
    OnGameModeClicked(GameConfigs::GameMode::AllFives);
}

void MenuSceneController::onBlockLockClicked() {
    BUTTON_CLICK();
    OnLockedModeClicked(GameConfigs::GameMode::Block);
}

void MenuSceneController::onAllFivesLockClicked() {
    BUTTON_CLICK();
    OnLockedModeClicked(GameConfigs::GameMode::AllFives);
}

void MenuSceneController::OnChipBarClicked() {
    BUTTON_CLICK();
    Features().ShowShop(*this);
}

void MenuSceneController::OnShopClicked() {
    BUTTON_CLICK();
    Features().ShowShop(*this);
}

void MenuSceneController::OnSettingV3Clicked() {
    BUTTON_CLICK();
    if (auto* dialog = SettingDialogV3::Create(); dialog != nullptr && canvas != nullptr) {
        dialog->Show(*canvas, 0);
    }
}

void MenuSceneController::ShowDialogSelectMatchInfoOffline() {
    BUTTON_CLICK();
    Features().ShowSelectNumPlayerDialog(*this);
}

void MenuSceneController::OnGameModeClicked(GameConfigs::GameMode mode) {
    Dominoes::FirebaseAnalyticsAgent::instance().TrackMode(Track::Category::scene_menu,
                                                           Track::Result::success, mode);
    // Stored before the bet dialog opens; without a data manager the dialog opens all the same.
    if (auto* progress = DataManager::Instance()) {
        progress->matchInfo.mode = mode;
    }
    ShowBetValueDialog();
}

void MenuSceneController::OnLockedModeClicked(GameConfigs::GameMode mode) {
    // A tap on a locked mode is tracked as a fail, and the match info keeps the mode it had.
    Dominoes::FirebaseAnalyticsAgent::instance().TrackMode(Track::Category::scene_menu, Track::Result::fail,
                                                           mode);
    Features().ShowUnLockModeDialog(*this, mode);
}

void MenuSceneController::ShowBetValueDialog() {
    Features().ShowBetDialog(*this);
}

void MenuSceneController::UpdateChip() {
    // Replaces whatever SetChip last showed with the stored balance, or 0 when none is stored.
    SetChip(Engine2D::KeyValueStore::Current().GetInt(Prefs::user_chip, 0));
}

void MenuSceneController::SetChip(std::int32_t value) {
    // Kept even when there is no text to show it, so Chip() still answers correctly. The store is
    // not written here.
    chip = value;
    if (chipText != nullptr) {
        chipText->SetText(std::to_string(value));
    }
}

void MenuSceneController::UnlockMode() {
    const auto& store = Engine2D::KeyValueStore::Current();
    // Only the value 1 unlocks; a missing entry reads as 0 and leaves the mode locked.
    const bool block = store.GetInt(Prefs::unlock_block_mode, 0) == 1;
    const bool allFives = store.GetInt(Prefs::unlock_allfives_mode, 0) == 1;
    // Each pair gets opposite values, so one button of the two shows. With Block at 1 and All
    // Fives at 0, the open Block button and the locked All Fives button appear. All four are set
    // on each call, so it can be repeated after a purchase.
    for (const auto& [object, shown] :
         {std::pair{blockGameUnLock.object, block}, std::pair{blockGameLock.object, !block},
          std::pair{allFivesUnLock.object, allFives}, std::pair{allFivesLock.object, !allFives}}) {
        if (object != nullptr) {
            object->SetActive(shown);
        }
    }
}
