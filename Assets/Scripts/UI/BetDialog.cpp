// The bet dialog: the saved game's info, the pager's stakes, and the ways on to the table.
#include "UI/BetDialog.h"

#include "Data/ChipWallet.h"
#include "Data/DataManager.h"
#include "Data/MatchSetup.h"
#include "Data/Prefs.h"
#include "Data/Stakes.h"
#include "Engine2D/Ui/HorizontalScrollSnap.h"
#include "Engine2D/Ui/RectTransform.h"
#include "Engine2D/Ui/Text.h"
#include "Monetisation/FirebaseAnalyticsAgent.h"
#include "Monetisation/TransactionId.h"
#include "UI/ButtonLog.h"
#include "UI/Dialog/GetMoneyVideoDialog.h"
#include "UI/Dialog/NewGameDialog.h"
#include "UI/Dialog/RuleDialog.h"
#include "UI/DialogOpening.h"
#include "UI/MenuSceneView.h"
#include "UI/MultilingualText.h"
#include "UI/OfflineQuickStart.h"
#include "UI/TableEntrance.h"

#include <string>

using Dominoes::FirebaseAnalyticsAgent;
using Dominoes::MatchSetup;

namespace {

// The pages the pager reads as a stake of their own; every other page is the stake of 50.
constexpr std::int32_t NO_STAKE_PAGE = 0;
constexpr std::int32_t STAKE_500_PAGE = 2;
constexpr std::int32_t STAKE_2500_PAGE = 3;

// Sends two events for one attempt at a new game, the bet value and the chip movement, the latter
// under a transaction id created for this call. OnNewClicked reports a failure when the chips fall
// short and a success just before the match starts.
void ReportNewGame(Track::Result result, std::int32_t bet) {
    auto& agent = FirebaseAnalyticsAgent::instance();
    agent.TrackBetValue(Track::Category::dialog_bet, result, bet);
    agent.TrackChipPair(Track::Category::dialog_bet, result, Track::SinkType::sink_chip, bet,
                        Track::SourceType::source_play, 1, Track::ReasonSoftCurrency::bet_by_hard_currency,
                        Dominoes::TransactionId::Create());
}

void SetKey(MultilingualText* text, const char* key) {
    if (text != nullptr) {
        text->setKey(key);
    }
}

} // namespace

// The menu is held weakly, so it may be gone while the dialog is still open and has to be checked
// at each use. The result is null when the dialog could not be loaded.
BetDialog* BetDialog::Create(Dominoes::UI::MenuSceneView* menuScene) {
    auto* dialog = Load<BetDialog>("BetDialog");
    if (dialog != nullptr) {
        dialog->menuScene = Engine2D::WeakRef<Dominoes::UI::MenuSceneView>(menuScene);
    }
    return dialog;
}

void BetDialog::Start() {
    if (scrollRect != nullptr) {
        // The pager is looked up on the scroll area's own object. Without one, ChosenBet reads the
        // first page.
        snapperInside = scrollRect->GetGameObject()->GetComponent<Engine2D::HorizontalScrollSnap>();
    }
    UpdateInfo();
    // Stops at the shorter of the two lists, so extra labels keep their text and extra stakes stay
    // unlabelled.
    for (std::size_t i = 0; i < betValueText.size() && i < betValue.size(); ++i) {
        if (betValueText[i] != nullptr) {
            betValueText[i]->SetText(std::to_string(betValue[i]));
        }
    }
}

// Reads the counters under the keys of the current mode, so the info belongs to that mode's saved
// game, then fits the buttons to whether there is one.
void BetDialog::UpdateInfo() {
    const PrefsModeKeys keys = Prefs::ForMode(MatchSetup::Info().mode);
    yourPoint = Prefs::GetInt(keys.userTotalScore);
    botPoint = Prefs::GetInt(keys.botTotalScore);
    roundCount = Prefs::GetInt(keys.roundCount);
    timebefore = Prefs::GetInt(keys.time);
    SetKey(textTitle, "dialog_betvalue_title");
    SetKey(continueButtonText, "dialog_betvalue_continue");
    SetKey(newText, "dialog_betvalue_new");
    if (continueButton != nullptr) {
        continueButton->SetActive(HasSavedGame());
    }
    if (!HasSavedGame()) {
        // Once: the info may be read again while the dialog is open.
        if (NewButton != nullptr && !_newButtonRaised) {
            auto& rect = Engine2D::RectTransform::Of(*NewButton);
            // The raise is added to the current position, so a second pass would push the button
            // further up.
            rect.SetAnchoredPosition(rect.anchoredPosition() + Engine2D::Vector2{0.0F, NEW_BUTTON_RAISE});
            _newButtonRaised = true;
        }
    } else if (textInfo != nullptr) {
        // Wide, so that a stored counter at its limit shows one more instead of wrapping.
        textInfo->setKey("dialog_betvalue_info", std::int64_t{roundCount} + 1, yourPoint);
    }
}

// Turns the pager's page into a stake: page 0 gives betValue[0], pages 2 and 3 give the entries of
// the same index, and any other page, such as 1 or 4, gives betValue[1]. A new page with its own
// stake needs its own case here.
std::int32_t BetDialog::ChosenBet() const {
    const std::int32_t page = snapperInside != nullptr ? snapperInside->currentPage() : NO_STAKE_PAGE;
    switch (page) {
    case NO_STAKE_PAGE:
        return betValue[0];
    case STAKE_500_PAGE:
        return betValue[2];
    case STAKE_2500_PAGE:
        return betValue[3];
    default:
        return betValue[1];
    }
}

// Prefers the menu's canvas and falls back to one found from this dialog when the menu or its
// canvas is gone.
Engine2D::Canvas* BetDialog::Canvas() const {
    if (auto* menu = menuScene.Get(); menu != nullptr && menu->MenuCanvas() != nullptr) {
        return menu->MenuCanvas();
    }
    return Dominoes::UI::DialogOpening::CanvasOf(*this);
}

void BetDialog::OnContinueClicked() {
    BUTTON_LOG();
    // A second tap while the dialog is closing must not open the table again.
    if (IsHiding()) {
        return;
    }
    // The bet reported is the saved game's, not the page the pager happens to show.
    FirebaseAnalyticsAgent::instance().TrackBetValue(Track::Category::dialog_bet, Track::Result::success,
                                                     Dominoes::Stakes::SavedBet());
    Dominoes::UI::ButtonLog::PlayClickSound();
    MatchSetup::ContinueSavedGame();
    Hide();
    Dominoes::UI::TableEntrance::OpenThroughLoading();
}

// Checks the chips before the saved game, so a player who cannot pay is offered the video dialog
// even when a game is saved. Both detours leave this dialog open; only the last path starts the
// match and hides it.
void BetDialog::OnNewClicked() {
    BUTTON_CLICK();
    if (IsHiding()) {
        return;
    }
    const std::int32_t bet = ChosenBet();
    // Stored before the checks, since NewGameDialog is created without being given the stake.
    MatchSetup::Info().betValue = bet;
    if (!Dominoes::ChipWallet::CanPay(bet)) {
        ReportNewGame(Track::Result::fail, bet);
        Dominoes::UI::DialogOpening::ShowOn(GetMoneyVideoDialog::Create(this, nullptr, menuScene.Get()),
                                            Canvas());
        return;
    }
    // A saved game is not replaced here: the choice passes to NewGameDialog, and no success is
    // reported from this handler.
    if (HasSavedGame()) {
        Dominoes::UI::DialogOpening::ShowOn(NewGameDialog::Create(), Canvas());
        return;
    }
    ReportNewGame(Track::Result::success, bet);
    MatchSetup::StartNewGame(bet);
    Hide();
    Dominoes::UI::TableEntrance::OpenThroughLoading();
}

// Only registers the click; the page is not changed here.
void BetDialog::OnLeftRightClicked() {
    BUTTON_CLICK();
}

// The rules of the mode chosen, over this dialog.
void BetDialog::OnHelpClicked() {
    BUTTON_CLICK();
    Dominoes::UI::DialogOpening::ShowOn(RuleDialog::Create(), Canvas());
}

void BetDialog::ShowDialogSelectMatchInfoOffline() {
    BUTTON_CLICK();
    // The quick start takes the canvas by reference, so without a canvas nothing is shown.
    if (auto* canvas = Canvas()) {
        Dominoes::UI::OfflineQuickStart::Show(*canvas, menuScene.Get());
    }
}
