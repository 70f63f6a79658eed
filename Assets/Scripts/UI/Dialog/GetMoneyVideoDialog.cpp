// The get-chips offer: its texts, the video request and what each answer grants or shows.
#include "UI/Dialog/GetMoneyVideoDialog.h"

#include "Data/ChipWallet.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/Ui/Canvas.h"
#include "Engine2D/Ui/Text.h"
#include "Monetisation/EventConversionManager.h"
#include "Monetisation/FirebaseAnalyticsAgent.h"
#include "Monetisation/MultiAdsController.h"
#include "Monetisation/TransactionId.h"
#include "UI/BetDialog.h"
#include "UI/ButtonLog.h"
#include "UI/DialogOpening.h"
#include "UI/Effect.h"
#include "UI/MenuSceneView.h"
#include "UI/MultilingualText.h"
#include "UI/RealTime.h"

#include <string>

using Dominoes::FirebaseAnalyticsAgent;
using Track::Category;

namespace {

// Failed videos are reported with the same one-video and VIDEO_CHIPS amounts as successful ones;
// only `result` tells them apart. Each report gets a new transaction id.
void ReportVideo(Track::Result result) {
    FirebaseAnalyticsAgent::instance().TrackChipPair(
        Category::dialog_get_money, result, Track::SinkType::sink_video_reward, 1,
        Track::SourceType::source_chip, GetMoneyVideoDialog::VIDEO_CHIPS,
        Track::ReasonSoftCurrency::get_hard_currency_by_ads, Dominoes::TransactionId::Create());
}

} // namespace

GetMoneyVideoDialog* GetMoneyVideoDialog::Create(BetDialog* betDialog, Dialog* resultDialog,
                                                 Dominoes::UI::MenuSceneView* menuScene) {
    auto* dialog = Load<GetMoneyVideoDialog>("GetMoneyVideoDialog");
    if (dialog != nullptr) {
        // All three are held weakly, since any of them may be destroyed while this dialog waits
        // for a video.
        dialog->betDialog = Engine2D::WeakRef<BetDialog>(betDialog);
        dialog->resultDialog = Engine2D::WeakRef<Dialog>(resultDialog);
        dialog->menuScene = Engine2D::WeakRef<Dominoes::UI::MenuSceneView>(menuScene);
    }
    return dialog;
}

void GetMoneyVideoDialog::OnEnable() {
    Dominoes::EventConversionManager::TrackNotEnoughCoin();
}

void GetMoneyVideoDialog::Start() {
    // The canvas the dialog sits on is preferred, and an object named "Canvas" is the fallback. It
    // can still end up null, which is why OnWatched tests it before playing the collect effect.
    canvas = Dominoes::UI::DialogOpening::CanvasOf(*this);
    if (canvas == nullptr) {
        if (auto* named = GetGameObject()->Graph().Find("Canvas")) {
            canvas = named->GetComponent<Engine2D::Canvas>();
        }
    }
    if (textTitle != nullptr) {
        textTitle->setKey("dialog_getchip_title");
    }
    if (textDescription != nullptr) {
        textDescription->setKey("watch_short_video");
    }
    if (chipbarText != nullptr) {
        chipbarText->SetText(std::to_string(Dominoes::ChipWallet::Balance()));
    }
}

// Passes three answers to the ad controller: no video to show, watched, and not watched to the
// end. Each can arrive after this dialog is gone, so they hold it weakly and report the result
// either way.
void GetMoneyVideoDialog::OnAdClicked() {
    BUTTON_CLICK();
    // One request per dialog: a second tap while the video plays would replace the first one's answer.
    if (_asked || IsHiding()) {
        Engine2D::Log::Info("GetMoneyVideoDialog: a video was already asked for; the tap is ignored");
        return;
    }
    // Never reset, so a dialog asks for one video at most. Every answer leads to Hide, and another
    // try needs a new dialog.
    _asked = true;
    Engine2D::WeakRef<GetMoneyVideoDialog> self(this);
    Dominoes::MultiAdsController::GetInstance()->ShowRewardedAd(
        Category::dialog_get_money,
        [self] {
            ReportVideo(Track::Result::fail);
            if (auto* dialog = self.Get()) {
                dialog->OnNotWatched(true);
            }
        },
        [self, menu = menuScene] {
            // The grant comes first and depends on no dialog. The menu is captured on its own
            // rather than reached through `self`, so its chip count is updated even when this
            // dialog has closed.
            const std::int32_t chip = Dominoes::ChipWallet::Grant(VIDEO_CHIPS, "get-chips video");
            ReportVideo(Track::Result::success);
            if (auto* shown = menu.Get()) {
                shown->SetChip(chip);
            }
            FirebaseAnalyticsAgent::instance().TrackReward(Category::dialog_get_money, VIDEO_CHIPS);
            if (auto* dialog = self.Get()) {
                dialog->OnWatched();
            } else {
                Engine2D::Log::Info("GetMoneyVideoDialog: closed before its video ended; the chips are "
                                    "granted all the same");
            }
        },
        [self] {
            ReportVideo(Track::Result::fail);
            if (auto* dialog = self.Get()) {
                dialog->OnNotWatched(false);
            }
        });
}

// Runs after the grant, so the balance read here already includes the new chips.
void GetMoneyVideoDialog::OnWatched() {
    if (chipbarText != nullptr) {
        chipbarText->SetText(std::to_string(Dominoes::ChipWallet::Balance()));
    }
    if (canvas != nullptr && chipbar != nullptr && collectEffectPosition != nullptr) {
        Effect::CollectEffect(*chipbar, *canvas, *collectEffectPosition);
    }
    // The wait leaves time to see the chips arrive. If the player closes the dialog meanwhile, the
    // weak reference or Hide's own guard makes the late call harmless.
    Engine2D::WeakRef<GetMoneyVideoDialog> self(this);
    Dominoes::UI::RealTime::After(*GetGameObject(), HIDE_AFTER_REWARD, [self] {
        if (auto* dialog = self.Get()) {
            dialog->Hide();
        }
    });
}

void GetMoneyVideoDialog::OnNotWatched(bool noVideo) {
    // The notice is given the canvas, not this dialog, as its place, so it does not go away with
    // the dialog that Hide closes next.
    Dominoes::UI::DialogOpening::ShowVideoNotice(noVideo, canvas);
    Hide();
}
