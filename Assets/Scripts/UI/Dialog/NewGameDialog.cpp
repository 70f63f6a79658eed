// The new-game question: its texts, and each answer's setup, reports and way to the table.
#include "UI/Dialog/NewGameDialog.h"

#include "Data/MatchInfo.h"
#include "Data/MatchSetup.h"
#include "Data/Stakes.h"
#include "Monetisation/FirebaseAnalyticsAgent.h"
#include "Monetisation/TransactionId.h"
#include "UI/ButtonLog.h"
#include "UI/MultilingualText.h"
#include "UI/TableEntrance.h"

using Dominoes::FirebaseAnalyticsAgent;
using Dominoes::MatchSetup;

namespace {

// Handles the two answers to the saved-game question: each reports its stake, prepares the match
// setup, hides the dialog and opens the table through the loading screen. The setup must come
// before the table is opened. Both handlers ignore taps once hiding has begun, so an answer is
// reported and carried out once. The bet event is always a success; only the chip pair carries the
// result passed in.
void ReportStake(Track::Result result, std::int32_t betValue, std::int32_t stake) {
    auto& agent = FirebaseAnalyticsAgent::instance();
    agent.TrackBetValue(Track::Category::dialog_newgame, Track::Result::success, betValue);
    agent.TrackChipPair(Track::Category::dialog_newgame, result, Track::SinkType::sink_chip, stake,
                        Track::SourceType::source_play, 1, Track::ReasonSoftCurrency::play_by_hard_currency,
                        Dominoes::TransactionId::Create());
}

} // namespace

NewGameDialog* NewGameDialog::Create() {
    return Load<NewGameDialog>("NewGameDialog");
}

void NewGameDialog::Start() {
    const auto set = [](MultilingualText* text, const char* key) {
        if (text != nullptr) {
            text->setKey(key);
        }
    };
    set(textTitle, "dialog_new_game_title");
    // The question's text takes the saved game's bet as its argument, not the stake just chosen.
    if (textDescription != nullptr) {
        textDescription->setKey("dialog_new_game_question", Dominoes::Stakes::SavedBet());
    }
    set(textContinue, "dialog_new_game_continue");
    set(textNew, "dialog_new_game_new");
}

// The two reports carry different amounts: with a saved bet of 100 and a setup stake of 500, the
// bet event says 100 and the failed chip pair says 500.
void NewGameDialog::OnContinueClicked() {
    BUTTON_LOG();
    if (IsHiding()) {
        return;
    }
    // Continuing stakes nothing new: the chip pair reads as a failed play.
    ReportStake(Track::Result::fail, Dominoes::Stakes::SavedBet(), MatchSetup::Info().betValue);
    Dominoes::UI::ButtonLog::PlayClickSound();
    MatchSetup::ContinueSavedGame();
    Hide();
    Dominoes::UI::TableEntrance::OpenThroughLoading();
}

void NewGameDialog::OnNewClicked() {
    BUTTON_LOG();
    if (IsHiding()) {
        return;
    }
    // Read once, so the reports and the new game use the same stake.
    const std::int32_t bet = MatchSetup::Info().betValue;
    ReportStake(Track::Result::success, bet, bet);
    Dominoes::UI::ButtonLog::PlayClickSound();
    MatchSetup::StartNewGame(bet);
    Hide();
    Dominoes::UI::TableEntrance::OpenThroughLoading();
}
