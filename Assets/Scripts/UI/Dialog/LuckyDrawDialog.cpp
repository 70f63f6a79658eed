// The lucky draw: the cards' grades, each pick's chips, the video's extra picks and the way on.
#include "UI/Dialog/LuckyDrawDialog.h"

#include "Data/ChipWallet.h"
#include "Engine/Controller/GameController.h"
#include "Engine2D/Random.h"
#include "Engine2D/Translator.h"
#include "Engine2D/Ui/Text.h"
#include "Monetisation/FirebaseAnalyticsAgent.h"
#include "Monetisation/MultiAdsController.h"
#include "Monetisation/TransactionId.h"
#include "UI/ButtonLog.h"
#include "UI/DialogOpening.h"
#include "UI/Effect.h"
#include "UI/MultilingualText.h"

#include <algorithm>
#include <fmt/format.h>
#include <string>

using Dominoes::FirebaseAnalyticsAgent;
using Track::Category;

// Runs one lucky draw, from the face-down cards to the way back into play. Start builds the pool
// of grades and hooks each card to Pick, which takes a weighted grade out of the pool, has Pay
// store and report the chips, and uses up a pick. One watched video adds two picks, and the
// pending and spent flags keep it to one. The draw count ties the parts together: whatever changes
// it must call UpdateDrawCount, which locks or unlocks the cards. Continue is the single exit,
// leading either to the result dialog's action or through an interstitial to the next hand.
LuckyDrawDialog* LuckyDrawDialog::Create(GameController* game, bool isEndRoundDialog, Action resultDialog) {
    auto* dialog = Load<LuckyDrawDialog>("LuckyDrawDialog");
    if (dialog != nullptr) {
        dialog->game = Engine2D::WeakRef<GameController>(game);
        dialog->isEndRoundDialog = isEndRoundDialog;
        dialog->resultDialog = std::move(resultDialog);
        dialog->isEffect = false;
    }
    return dialog;
}

// Walks the running sums 305, 555, 655, 755, 855 and 935 and returns the first position whose sum
// is above r. So r = 304 gives position 0, r = 305 gives 1, and r = 600 gives 2.
std::size_t LuckyDrawDialog::PositionOf(std::int32_t r) {
    std::int32_t upTo = 0;
    for (std::size_t position = 0; position < PICK_WEIGHTS.size(); ++position) {
        upTo += PICK_WEIGHTS[position];
        if (r < upTo) {
            return position;
        }
    }
    // Reached only by an r of 935 or more, which then counts as the last position.
    return PICK_WEIGHTS.size() - 1;
}

// The pool must not be empty, or size() - 1 would wrap round; Pick checks this first. With two
// grades left, r = 900 gives position 5, which is cut to 1.
LuckyDrawItemType LuckyDrawDialog::TakeGrade(std::vector<LuckyDrawItemType>& remaining, Engine2D::Random& random) {
    const std::int32_t r = random.Range(0, PICK_WEIGHT_TOTAL);
    // A template with fewer cards than grades would run out of positions; the last one left stands in.
    const std::size_t position = std::min(PositionOf(r), remaining.size() - 1);
    const LuckyDrawItemType grade = remaining[position];
    // Erasing moves later grades down, so no grade comes twice and larger ones come into reach.
    // From the full nine, r = 600 takes rewarded_2, and the same r on the next pick takes
    // rewarded_3.
    remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(position));
    return grade;
}

void LuckyDrawDialog::Start() {
    // A touch on an earlier draw's card must not pulse this one's counter.
    isClickItem = false;
    UpdateText();
    SetChip(Dominoes::ChipWallet::Balance());
    if (watchAdsButtonActive != nullptr) {
        watchAdsButtonActive->SetActive(true);
    }
    if (watchAdsButtonDeActive != nullptr) {
        watchAdsButtonDeActive->SetActive(false);
    }
    UpdateDrawCount();
    Engine2D::WeakRef<LuckyDrawDialog> self(this);
    // The pool gets one grade for each card slot, smallest index first, and stops at the shorter
    // of the two lists. Grades are appended, so a second run would put duplicates in the pool. An
    // empty slot still adds its grade.
    for (std::size_t i = 0; i < luckyDrawItemes.size() && i < LuckyDrawItemTypes.size(); ++i) {
        ExLuckyDrawItemTypes.push_back(LuckyDrawItemTypes[i]);
        if (auto* item = luckyDrawItemes[i]) {
            // The card holds a weak reference, so a touch reported after the dialog is gone does
            // nothing.
            item->ClickedCallBack = [self](LuckyDrawItem& touched) {
                if (auto* dialog = self.Get()) {
                    dialog->Pick(touched);
                }
            };
        }
    }
}

void LuckyDrawDialog::UpdateText() {
    if (textTitle != nullptr) {
        textTitle->setKey("dialog_luckydraw_title");
    }
    for (auto* label : drawButtonText) {
        if (label != nullptr) {
            label->setKey("dialog_luckydraw_drawbutton");
        }
    }
    if (continueText != nullptr) {
        continueText->setKey("dialog_luckydraw_continue");
    }
}

void LuckyDrawDialog::UpdateDrawCount() {
    if (drawText != nullptr) {
        drawText->SetText(fmt::format(
            "{0}: {1}", Engine2D::Translator::Shared().Translate("dialog_luckydraw_draw"), drawCount));
    }
    for (auto* item : luckyDrawItemes) {
        if (item != nullptr) {
            // The lock is set both ways on every card: at 0 picks they all lock, and the video's
            // two picks unlock them again.
            item->SetLockedParent(drawCount < 1);
        }
    }
}

void LuckyDrawDialog::SetChip(std::int32_t value) {
    chip = value;
    if (chipText != nullptr) {
        chipText->SetText(std::to_string(chip));
    }
}

void LuckyDrawDialog::Update() {
    // The flag is cleared only when no pick is left, so one raised while picks remained waits and
    // pulses the counter once the count reaches 0.
    if (isClickItem && drawCount <= 0) {
        isClickItem = false;
        if (drawText != nullptr) {
            Effect::DrawEffect(*drawText->GetGameObject());
        }
    }
}

void LuckyDrawDialog::Pick(LuckyDrawItem& item) {
    if (ExLuckyDrawItemTypes.empty()) {
        Engine2D::Log::Warning("LuckyDrawDialog: no grade is left to draw");
        return;
    }
    // The grade goes onto the card before Pay, because Pay reads the card's chip value.
    item.SetLuckyDrawItemType(TakeGrade(ExLuckyDrawItemTypes, Engine2D::Random::Shared()));
    Pay(item);
    if (drawCount > 0) {
        --drawCount;
        UpdateDrawCount();
    }
}

// Only the flying chips need a canvas and a counter. The grant and the reports stand outside that
// test, so a template without them still pays.
void LuckyDrawDialog::Pay(LuckyDrawItem& item) {
    auto* canvas = Dominoes::UI::DialogOpening::CanvasOf(*this);
    if (canvas != nullptr && chipText != nullptr) {
        Effect::CollectEffect(*chipText->GetGameObject(), *canvas, *item.GetGameObject());
    }
    // Stored at once: leaving the dialog never loses a pick already made.
    SetChip(Dominoes::ChipWallet::Grant(item.chip, "lucky draw"));
    auto& agent = FirebaseAnalyticsAgent::instance();
    agent.TrackChipPair(Category::dialog_lucky_draw, Track::Result::success, Track::SinkType::sink_lucky_draw,
                        1, Track::SourceType::source_chip, item.chip,
                        Track::ReasonSoftCurrency::get_hard_currency_by_lucky_draw,
                        Dominoes::TransactionId::Create());
    agent.TrackReward(Category::dialog_lucky_draw, item.chip);
}

void LuckyDrawDialog::OnWatchAdsClicked() {
    BUTTON_CLICK();
    // Asked covers a video still pending, spent one already paid. Without the first, two quick
    // taps could request two videos.
    if (_videoSpent || _videoAsked) {
        Engine2D::Log::Info(
            "LuckyDrawDialog: the video was already asked for or watched; the tap is ignored");
        return;
    }
    // Set before the request, so an answer that comes at once can clear it; set afterwards, it
    // would stay true and block every later tap.
    _videoAsked = true;
    Engine2D::WeakRef<LuckyDrawDialog> self(this);
    // Shared by both unpaid endings, no video and not watched. It reopens the button for another
    // try and shows the notice that fits.
    const auto unpaid = [self](bool noVideo) {
        if (auto* dialog = self.Get()) {
            dialog->_videoAsked = false;
            Dominoes::UI::DialogOpening::ShowVideoNotice(noVideo,
                                                         Dominoes::UI::DialogOpening::CanvasOf(*dialog));
        }
    };
    Dominoes::MultiAdsController::GetInstance()->ShowRewardedAd(
        Category::dialog_lucky_draw, [unpaid] { unpaid(true); },
        [self] {
            if (auto* dialog = self.Get()) {
                dialog->OnVideoWatched();
            } else {
                Engine2D::Log::Info(
                    "LuckyDrawDialog: closed before its video ended; its two extra picks went "
                    "with it");
            }
        },
        [unpaid] { unpaid(false); });
}

void LuckyDrawDialog::OnVideoWatched() {
    _videoAsked = false;
    // Nothing here resets this flag, so the dialog pays for one video at most.
    _videoSpent = true;
    if (watchAdsButtonActive != nullptr) {
        watchAdsButtonActive->SetActive(false);
    }
    if (watchAdsButtonDeActive != nullptr) {
        watchAdsButtonDeActive->SetActive(true);
    }
    // Added to what is left, not set: a player who watches before using the free pick has 3, one
    // who has used it has 2.
    drawCount += VIDEO_DRAWS;
    UpdateDrawCount();
}

void LuckyDrawDialog::OnContinueClicked() {
    BUTTON_CLICK();
    Continue();
}

void LuckyDrawDialog::OnOutSideClicked() {
    BUTTON_CLICK();
    Continue();
}

void LuckyDrawDialog::Continue() {
    // A second tap while the dialog is closing would otherwise run the way on twice.
    if (IsHiding()) {
        return;
    }
    if (PressedContinueCallback) {
        PressedContinueCallback();
    }
    // Copied out before Hide, since the interstitial may answer when the dialog no longer exists.
    // The callback captures these copies and never the dialog itself.
    const Action afterGame = resultDialog;
    const Engine2D::WeakRef<GameController> table = game;
    const bool nextHand = isEndRoundDialog;
    // Gone before the interstitial ends, whenever its answer comes.
    Hide();
    // A result action replaces both the interstitial and the next hand.
    if (afterGame) {
        afterGame();
        return;
    }
    Dominoes::MultiAdsController::GetInstance()->ShowInterstitial(
        Category::dialog_lucky_draw, [table, nextHand] {
            if (!nextHand) {
                return;
            }
            if (auto* controller = table.Get()) {
                controller->NewRound();
            } else {
                Engine2D::Log::Info("LuckyDrawDialog: the table closed before the next hand could start");
            }
        });
}
