// The welcome gift: granted as it opens, reported when taken, doubled by a video.
#include "UI/Dialog/WelcomGiftDialogV2.h"

#include "Data/ChipWallet.h"
#include "Data/Configs.h"
#include "Data/Prefs.h"
#include "Engine2D/KeyValueStore.h"
#include "Engine2D/Translator.h"
#include "Engine2D/Ui/Text.h"
#include "Monetisation/FirebaseAnalyticsAgent.h"
#include "Monetisation/MultiAdsController.h"
#include "Monetisation/TransactionId.h"
#include "UI/ButtonLog.h"
#include "UI/DialogOpening.h"
#include "UI/Effect.h"
#include "UI/MenuSceneView.h"
#include "UI/MultilingualText.h"
#include "UI/RealTime.h"

#include <string>

using Dominoes::FirebaseAnalyticsAgent;
using Dominoes::UI::MenuSceneView;
using Track::Category;

namespace {

// Gives new players their first chips and offers the same amount again for a video. Start grants
// the chips and keeps the resulting balance, so the buttons do not pay the plain gift; they report
// it and bring the menu's counter up to date. The three ways out, OK, a tap outside and the video,
// compete for FirstChoice, and the first one wins. The video's callbacks run after the dialog has
// been hidden, so they work with the menu and the wallet and not with the dialog.
constexpr std::size_t PLAIN_GIFT_START = 0;
constexpr std::size_t VIDEO_GIFT_START = 1;

void ReportGift() {
    FirebaseAnalyticsAgent::instance().TrackChipPair(
        Category::dialog_welcom, Track::Result::success, Track::SinkType::sink_welcom_gift, 1,
        Track::SourceType::source_chip, Configs::FIRST_CHIP, Track::ReasonSoftCurrency::FTUE,
        Dominoes::TransactionId::Create());
}

// Covers the extra gift of the video, once per outcome; the plain gift has its own report in
// ReportGift.
void ReportWelcomeVideo(Track::Result result) {
    FirebaseAnalyticsAgent::instance().TrackChipPair(
        Category::dialog_welcom, result, Track::SinkType::sink_video_reward, 1,
        Track::SourceType::source_chip, Configs::FIRST_CHIP, Track::ReasonSoftCurrency::x2_FTUE_by_ads,
        Dominoes::TransactionId::Create());
}

// The menu's counter and a notice after a video that did not pay; the first 50 chips stay granted.
void AfterUnpaidVideo(const Engine2D::WeakRef<MenuSceneView>& menu, bool noVideo) {
    // Reported before the menu is looked up, so the failure is counted even when the menu has
    // gone.
    ReportWelcomeVideo(Track::Result::fail);
    if (auto* shown = menu.Get()) {
        Dominoes::UI::DialogOpening::ShowVideoNotice(noVideo, shown->MenuCanvas());
        shown->SetChip(Dominoes::ChipWallet::Balance());
    }
}

} // namespace

WelcomGiftDialogV2* WelcomGiftDialogV2::Create(MenuSceneView* controller) {
    auto* dialog = Load<WelcomGiftDialogV2>("WelcomeGiftDialogV2");
    if (dialog != nullptr) {
        dialog->controller = Engine2D::WeakRef<MenuSceneView>(controller);
    }
    return dialog;
}

void WelcomGiftDialogV2::Start() {
    if (textTitle != nullptr) {
        textTitle->setKey("dialog_welcom_title");
    }
    if (chipText != nullptr) {
        chipText->SetText(Engine2D::Translator::Shared().Translate("dialog_welcom_chip") + " " +
                          std::to_string(Configs::FIRST_CHIP));
    }
    if (WatchAdsText != nullptr) {
        // The total with the video: the gift already granted plus the same amount again.
        WatchAdsText->SetText(std::to_string(2 * Configs::FIRST_CHIP));
    }
    // Granted before any press, and marked in the same write: closing the app now keeps the chips and
    // does not show the gift again in this version, and a crash never gives it twice.
    chip = Dominoes::ChipWallet::GrantWith(Configs::FIRST_CHIP, "welcome gift",
                                           {{std::string(Prefs::welcom_gift), std::int32_t{1}}});
}

// Unlike a disabled button, this also turns down taps that arrive while the dialog is already
// closing.
bool WelcomGiftDialogV2::FirstChoice() {
    if (_chosen || IsHiding()) {
        Engine2D::Log::Info("WelcomGiftDialogV2: the gift was already taken; the tap is ignored");
        return false;
    }
    _chosen = true;
    return true;
}

void WelcomGiftDialogV2::TakeGift() {
    // Adds no chips: the balance from Start is shown on the menu now, when the player takes the
    // gift.
    if (auto* shown = controller.Get()) {
        shown->SetChip(chip);
    }
    FirebaseAnalyticsAgent::instance().TrackReward(Category::dialog_welcom, Configs::FIRST_CHIP);
}

void WelcomGiftDialogV2::OnOkClicked() {
    BUTTON_LOG();
    if (!FirstChoice()) {
        return;
    }
    ReportGift();
    // Comes after FirstChoice, so an ignored tap does not reach it.
    Dominoes::UI::ButtonLog::PlayClickSound();
    auto* shown = controller.Get();
    // The chips fly to the menu's chip bar on the menu's canvas, so both must exist along with the
    // start point. Without them the effect is skipped and the gift is still taken below.
    if (shown != nullptr && shown->MenuCanvas() != nullptr && shown->ChipBar() != nullptr &&
        listCollectEffectPosition[PLAIN_GIFT_START] != nullptr) {
        Effect::CollectEffect(*shown->ChipBar(), *shown->MenuCanvas(),
                              *listCollectEffectPosition[PLAIN_GIFT_START]);
    }
    TakeGift();
    Engine2D::WeakRef<WelcomGiftDialogV2> self(this);
    // The dialog stays for HIDE_AFTER_OK after the press. The weak reference covers the case that
    // it is destroyed before then.
    Dominoes::UI::RealTime::After(*GetGameObject(), HIDE_AFTER_OK, [self] {
        if (auto* dialog = self.Get()) {
            dialog->Hide();
        }
    });
}

void WelcomGiftDialogV2::OnOutSideClicked() {
    BUTTON_LOG();
    if (!FirstChoice()) {
        return;
    }
    ReportGift();
    Dominoes::UI::ButtonLog::PlayClickSound();
    TakeGift();
    // Must be set before Hide, which would otherwise run with the old value.
    isEffect = false;
    Hide();
}

void WelcomGiftDialogV2::OnWatchAdsClicked() {
    BUTTON_CLICK();
    if (!FirstChoice()) {
        return;
    }
    // The chips fly from where the video button was, after the dialog has gone.
    Engine2D::Vector2 from;
    if (auto* start = listCollectEffectPosition[VIDEO_GIFT_START]) {
        from = Effect::CanvasPoint(*start);
    }
    // A copy of the weak reference, so the callbacks capture neither this nor the controller
    // member.
    const Engine2D::WeakRef<MenuSceneView> menu = controller;
    Hide();
    Dominoes::MultiAdsController::GetInstance()->ShowRewardedAd(
        Category::dialog_welcom, [menu] { AfterUnpaidVideo(menu, true); },
        [menu, from] {
            ReportWelcomeVideo(Track::Result::success);
            // The plain gift is reported here after a full video, because this path does not go
            // through OnOkClicked or OnOutSideClicked.
            ReportGift();
            // The second FIRST_CHIP, on top of the one from Start. It is stored before the menu is
            // looked up, so the chips are paid even if the menu has gone.
            const std::int32_t chip = Dominoes::ChipWallet::Grant(Configs::FIRST_CHIP, "welcome gift video");
            if (auto* shown = menu.Get()) {
                shown->SetChip(chip);
                if (shown->MenuCanvas() != nullptr && shown->ChipBar() != nullptr) {
                    Effect::CollectEffect(*shown->ChipBar(), *shown->MenuCanvas(), from);
                }
            }
            // Reports both halves as one reward, whereas TakeGift reports a single FIRST_CHIP.
            FirebaseAnalyticsAgent::instance().TrackReward(Category::dialog_welcom, 2 * Configs::FIRST_CHIP);
        },
        [menu] { AfterUnpaidVideo(menu, false); });
}
