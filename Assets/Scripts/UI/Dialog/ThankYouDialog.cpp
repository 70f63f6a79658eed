// The thank-you gift: the delayed buttons and frozen table, the claim, the video and the callback.
#include "UI/Dialog/ThankYouDialog.h"

#include "Data/ChipWallet.h"
#include "Engine/Controller/GameController.h"
#include "Engine2D/Engine.h"
#include "Engine2D/Ui/Button.h"
#include "Engine2D/Ui/Text.h"
#include "Monetisation/FirebaseAnalyticsAgent.h"
#include "Monetisation/MultiAdsController.h"
#include "Monetisation/TransactionId.h"
#include "UI/ButtonLog.h"
#include "UI/DialogOpening.h"
#include "UI/Effect.h"
#include "UI/MultilingualText.h"
#include "UI/RealTime.h"

#include <string>

using Dominoes::FirebaseAnalyticsAgent;
using Track::Category;

namespace {

// Offers one gift, either the plain claim or a rewarded video, and freezes the table while the
// player decides. Start schedules ShowButtons, which reveals the buttons and sets the time scale
// to 0. A press must win TakeTheChoice before it reports and pays, and Grant then restores the
// time scale and schedules Hide. Two flags tie this together: _chosen closes the offer, and _froze
// records that this dialog still has to let time run again.
constexpr std::size_t VIDEO_START = 0;
constexpr std::size_t CLAIM_START = 1;

void ReportClaim() {
    FirebaseAnalyticsAgent::instance().TrackChipPair(
        Category::dialog_thank_you, Track::Result::success, Track::SinkType::sink_complete_level, 1,
        Track::SourceType::source_chip, ThankYouDialog::CLAIM_CHIPS,
        Track::ReasonSoftCurrency::get_hard_currency_countdown_ends, Dominoes::TransactionId::Create());
}

// Counts just the 150 chips the video adds to the claim. A watched video also sends ReportClaim
// for the other 50, so the two reports add up to the 200 paid.
void ReportThankYouVideo(Track::Result result) {
    FirebaseAnalyticsAgent::instance().TrackChipPair(
        Category::dialog_thank_you, result, Track::SinkType::sink_video_reward, 1,
        Track::SourceType::source_chip, ThankYouDialog::VIDEO_EXTRA_CHIPS,
        Track::ReasonSoftCurrency::get_x2_hard_currency_countdown_ends_by_ads,
        Dominoes::TransactionId::Create());
}

} // namespace

ThankYouDialog* ThankYouDialog::Create(GameController* game) {
    auto* dialog = Load<ThankYouDialog>("ThankYouDialog");
    if (dialog != nullptr) {
        dialog->_game = Engine2D::WeakRef<GameController>(game);
        dialog->isEffect = false;
        // Hidden from the start, not only when the dialog starts (the next frame): a touch in between
        // would take a gift before its first second is over.
        if (dialog->claimLayer != nullptr) {
            dialog->claimLayer->SetActive(false);
        }
    }
    return dialog;
}

void ThankYouDialog::Start() {
    canvas = Dominoes::UI::DialogOpening::CanvasOf(*this);
    if (title != nullptr) {
        title->setKey("dialog_thank_you_title");
    }
    if (content != nullptr) {
        content->setKey("dialog_thank_you_content");
    }
    if (chipBarText != nullptr) {
        chipBarText->SetText(std::to_string(Dominoes::ChipWallet::Balance()));
    }
    if (claimLayer != nullptr) {
        claimLayer->SetActive(false);
    }
    // The dialog can be closed within this second, so the delayed call checks a weak reference
    // first.
    Engine2D::WeakRef<ThankYouDialog> self(this);
    Dominoes::UI::RealTime::After(*GetGameObject(), BUTTONS_AFTER, [self] {
        if (auto* dialog = self.Get()) {
            dialog->ShowButtons();
        }
    });
}

void ThankYouDialog::ShowButtons() {
    // Hide sets _chosen too, so a dialog closed during the first second does not freeze the table
    // afterwards.
    if (_chosen) {
        return;
    }
    if (claimLayer != nullptr) {
        claimLayer->SetActive(true);
    }
    SetTimeScale(0.0F);
    _froze = true;
}

// Both buttons share this gate, so a tap on one also shuts out the other. The flag is what
// decides; disabling the buttons shows it to the player.
bool ThankYouDialog::TakeTheChoice() {
    if (_chosen) {
        Engine2D::Log::Info("ThankYouDialog: a reward was already chosen; the tap is ignored");
        return false;
    }
    _chosen = true;
    for (auto* button : {claimAdsButton, claimButton}) {
        if (button != nullptr) {
            button->SetInteractable(false);
        }
    }
    return true;
}

void ThankYouDialog::OnClaimClicked() {
    BUTTON_CLICK();
    if (!TakeTheChoice()) {
        return;
    }
    // Reported and paid in the same call, as no video has to be waited for.
    ReportClaim();
    Grant(CLAIM_CHIPS, CLAIM_START);
}

void ThankYouDialog::OnWatchAdsClicked() {
    BUTTON_CLICK();
    if (!TakeTheChoice()) {
        return;
    }
    Engine2D::WeakRef<ThankYouDialog> self(this);
    // Shared by the two outcomes without a full video; noVideo picks the notice. The player still
    // gets the plain 50 chips, since the choice is used up and the claim button can no longer be
    // pressed. The failed video and the claim are reported separately.
    const auto unpaid = [self](bool noVideo) {
        ReportThankYouVideo(Track::Result::fail);
        ReportClaim();
        if (auto* dialog = self.Get()) {
            Dominoes::UI::DialogOpening::ShowVideoNotice(noVideo, dialog->canvas);
            dialog->Grant(CLAIM_CHIPS, VIDEO_START);
        } else {
            // With the dialog gone there is no counter, effect or Hide to run, so the wallet is
            // paid directly.
            Dominoes::ChipWallet::Grant(CLAIM_CHIPS, "thank-you gift after its dialog closed");
        }
    };
    Dominoes::MultiAdsController::GetInstance()->ShowRewardedAd(
        Category::dialog_thank_you, [unpaid] { unpaid(true); },
        [self] {
            ReportThankYouVideo(Track::Result::success);
            ReportClaim();
            FirebaseAnalyticsAgent::instance().TrackReward(Category::dialog_thank_you, VIDEO_CHIPS);
            // Only one branch pays, so the 200 chips are granted once whether or not the dialog is
            // still there.
            if (auto* dialog = self.Get()) {
                dialog->Grant(VIDEO_CHIPS, VIDEO_START);
            } else {
                Dominoes::ChipWallet::Grant(VIDEO_CHIPS, "thank-you video after its dialog closed");
            }
        },
        [unpaid] { unpaid(false); });
}

// The start value indexes a two-element array without a check, so it must be VIDEO_START or
// CLAIM_START. The chips are stored first; a missing label, canvas or effect point then costs only
// the display.
void ThankYouDialog::Grant(std::int32_t chips, std::size_t start) {
    const std::int32_t balance = Dominoes::ChipWallet::Grant(chips, "thank-you gift");
    SetTimeScale(1.0F);
    // Cleared together with the time scale, so that Hide and OnDestroy do not set the scale again
    // later.
    _froze = false;
    if (chipBarText != nullptr) {
        chipBarText->SetText(std::to_string(balance));
    }
    if (canvas != nullptr && chipBar != nullptr && listCollectEffectPosition[start] != nullptr) {
        Effect::CollectEffect(*chipBar, *canvas, *listCollectEffectPosition[start]);
    }
    Engine2D::WeakRef<ThankYouDialog> self(this);
    Dominoes::UI::RealTime::After(*GetGameObject(), HIDE_AFTER_CLAIM, [self] {
        if (auto* dialog = self.Get()) {
            dialog->Hide();
        }
    });
}

void ThankYouDialog::Hide() {
    // A tap on the backdrop and the delayed call from Grant can both arrive here; the second one
    // returns, so the callback does not run twice.
    if (IsHiding()) {
        return;
    }
    // Closed by its backdrop before a reward was chosen: the table must not stay frozen behind it.
    if (_froze) {
        SetTimeScale(1.0F);
        _froze = false;
    }
    // Closing counts as a choice: a late ShowButtons or button press then does nothing.
    _chosen = true;
    if (_callback) {
        _callback();
    }
    Dialog::Hide();
}

void ThankYouDialog::OnDestroy() {
    // Gone with its scene before a reward was chosen: the next scene must not stay frozen.
    if (_froze) {
        SetTimeScale(1.0F);
    }
}

void ThankYouDialog::SetTimeScale(float scale) {
    // OnDestroy can also reach this, so a current engine is checked for before it is used.
    if (Engine2D::Engine::HasCurrent()) {
        Engine2D::Engine::Current().GetTime().SetTimeScale(scale);
    }
}
