// The replay offer: its price, its countdown, the two ways to pay and the hand taken back.
#include "UI/Dialog/ReRoundDialog.h"

#include "Data/Prefs.h"
#include "Engine/Controller/GameController.h"
#include "Engine2D/Engine.h"
#include "Engine2D/KeyValueStore.h"
#include "Engine2D/Log.h"
#include "Engine2D/Ui/Image.h"
#include "Engine2D/Ui/Text.h"
#include "Monetisation/FirebaseAnalyticsAgent.h"
#include "Monetisation/MultiAdsController.h"
#include "Monetisation/TransactionId.h"
#include "UI/ButtonLog.h"
#include "UI/Dialog/EndRoundDialog.h"
#include "UI/Dialog/MatchDialogParts.h"
#include "UI/Dialog/NoAdDialog.h"
#include "UI/Dialog/WatchAdFailDialog.h"
#include "UI/MatchDialogRoutes.h"

#include <algorithm>

using namespace Dominoes::UI::MatchDialogParts;

namespace {

// A take-back never leaves a total or the hand counter below 0, whatever the store held.
std::int32_t TakeBack(std::int32_t value, std::int32_t points, const char* what) {
    // With a total of 10 and 15 points to take back, 10 - 15 is below 0, so the error is logged
    // and 0 comes back; with 60 the result is 45.
    if (value - points < 0) {
        Engine2D::Log::Error(std::string("ReRoundDialog: taking back ") + std::to_string(points) + " from " +
                             what + " " + std::to_string(value) + " would go below 0; it stays at 0");
        return 0;
    }
    return value - points;
}

} // namespace

// Both references are weak, so the dialog keeps neither the table nor the end-of-round dialog
// alive and every later use has to check for them. Start reads _game, so it must be set here,
// before Start runs.
ReRoundDialog* ReRoundDialog::Create(GameController& game, EndRoundDialog* endRound) {
    auto* dialog = Load<ReRoundDialog>("ReRoundDialog");
    if (dialog != nullptr) {
        dialog->_game = Engine2D::WeakRef<GameController>(&game);
        dialog->_endRound = Engine2D::WeakRef<EndRoundDialog>(endRound);
        dialog->isEffect = false;
    }
    return dialog;
}

namespace {

// The count is clamped into the table: 0 gives 2 tenths, 1 gives 4, and 2 or more stay at 8. A
// negative count is read as 0.
std::int32_t PriceTenths(std::int32_t offersMade) {
    const auto last = static_cast<std::int32_t>(ReRoundDialog::PRICE_TENTHS.size()) - 1;
    return ReRoundDialog::PRICE_TENTHS[static_cast<std::size_t>(std::clamp(offersMade, 0, last))];
}

} // namespace

float ReRoundDialog::PriceFactor(std::int32_t offersMade) {
    return static_cast<float>(PriceTenths(offersMade)) / 10.0F;
}

// The product is formed in 64 bits because a large stake times 8 can exceed 32 bits, while the
// quotient is never more than the stake and fits again. A stake of 55 at 2 tenths gives 110 / 10 =
// 11 chips; a stake of 7 at 4 tenths gives 28 / 10 = 2. A negative stake costs 0.
std::int32_t ReRoundDialog::Price(std::int32_t offersMade, std::int32_t betValue) {
    // Integer division truncates toward zero, as the price does.
    return static_cast<std::int32_t>(std::int64_t{std::max(betValue, 0)} * PriceTenths(offersMade) / 10);
}

void ReRoundDialog::Start() {
    GameController* table = _game.Get();
    // Without a table there is nothing to replay. _started stays false on this path, so Update and
    // both ways to pay ignore the dialog.
    if (table == nullptr) {
        Hide();
        return;
    }
    SetKey(textTitle, "dialog_reround_title");
    SetKey(textQuestion, "dialog_reround_question");
    ReadRecords();
    // The factor and the price use the count of earlier offers, read before this offer is added to
    // it below. With a stake of 100, successive offers cost 20, 40 and then 80 chips.
    _index = PriceFactor(_reRoundCount);
    _value = Price(_reRoundCount, table->Info().betValue);
    // Chips are offered only when the price is above 0 and the player can pay it. A stake of 4
    // gives 8 / 10 = 0, so that small a stake leaves just the video.
    if (chipLayer != nullptr) {
        chipLayer->SetActive(_value > 0 && Prefs::GetInt(Prefs::user_chip) >= _value);
    }
    ShowNumber(chipBetValue, _value);
    SetKey(textQuestion, "play_again_round");
    _countTime = OFFER_SECONDS;
    // The offer counts when it is shown, whatever the answer.
    Engine2D::KeyValueStore::Current().SetInt(Prefs::ForMode(table->mode()).reroundCount, _reRoundCount + 1);
    _started = true;
}

// Uses _game without a check, so it may run only after Start has found the table. ResetRound later
// subtracts from these copies rather than reading the store again.
void ReRoundDialog::ReadRecords() {
    const auto keys = Prefs::ForMode(_game->mode());
    _reRoundCount = ReadNonNegative(keys.reroundCount);
    _yourPoint = ReadNonNegative(keys.userTotalScore);
    _botPoint = ReadNonNegative(keys.botTotalScore);
    _roundCount = ReadNonNegative(keys.roundCount);
}

void ReRoundDialog::Update() {
    if (!_started || IsHiding()) {
        return;
    }
    // The test comes before the subtraction, so the offer closes on the frame after the time has
    // run out. Letting it lapse costs nothing and leaves the hand scored.
    if (_countTime <= 0.0F) {
        RefreshTopBar();
        Hide();
        return;
    }
    if (timeBar != nullptr) {
        timeBar->SetFillAmount(_countTime / OFFER_SECONDS);
    }
    // A pause stops only the subtraction; the bar goes on showing the frozen time.
    if (!_pause && Engine2D::Engine::HasCurrent()) {
        _countTime -= Engine2D::Engine::Current().GetTime().DeltaTime();
    }
}

void ReRoundDialog::ReportChipPair(bool success) const {
    Dominoes::FirebaseAnalyticsAgent::instance().TrackChipPair(
        Track::Category::dialog_re_round, success ? Track::Result::success : Track::Result::fail,
        Track::SinkType::sink_chip, _value, Track::SourceType::source_new_round, 1,
        Track::ReasonSoftCurrency::reround_by_hard_currency, Dominoes::TransactionId::Create());
}

void ReRoundDialog::OnChipClicked() {
    BUTTON_CLICK();
    if (IsHiding() || !_started || _game.Expired()) {
        return;
    }
    // The balance is read again here because it may have changed since Start decided whether to
    // show the chip button.
    if (Prefs::GetInt(Prefs::user_chip) < _value) {
        ReportChipPair(false);
        _pause = true;
        Dominoes::UI::MatchDialogRoutes::OpenGetChips(_game->canvas());
        return;
    }
    ReportChipPair(true);
    Prefs::IncreaseAtLeast(Prefs::user_chip, -_value, 0);
    Replay();
}

void ReRoundDialog::OnWatchAdsClicked() {
    BUTTON_LOG();
    if (IsHiding() || !_started || _videoAsked) {
        return;
    }
    // Set before the request goes out, so a second press cannot ask for another video while this
    // one is unanswered. The pause keeps the offer from expiring meanwhile.
    _videoAsked = true;
    _pause = true;
    Dominoes::UI::ButtonLog::PlayClickSound();
    // The answer may come after the dialog is gone. Each callback carries its own weak reference
    // and does nothing when the dialog can no longer be reached.
    const Engine2D::WeakRef<ReRoundDialog> self(this);
    const auto answer = [self](bool watched, bool noVideo) {
        return [self, watched, noVideo] {
            if (auto* dialog = self.Get()) {
                dialog->OnVideoResult(watched, noVideo);
            }
        };
    };
    Dominoes::MultiAdsController::GetInstance()->ShowRewardedAd(
        Track::Category::dialog_re_round, answer(false, true), answer(true, false), answer(false, false));
}

// Both flags are cleared first, so after a failed video the countdown resumes and the player may
// ask again. Only a watched video replays the hand.
void ReRoundDialog::OnVideoResult(bool watched, bool noVideo) {
    _videoAsked = false;
    _pause = false;
    if (IsHiding() || _game.Expired()) {
        return;
    }
    if (watched) {
        Replay();
        return;
    }
    // The cast gives both branches the common type Dialog*, which the conditional operator cannot
    // find from two unrelated derived pointers.
    ShowOnTable(noVideo ? static_cast<Dialog*>(NoAdDialog::Create()) : WatchAdFailDialog::Create(),
                _game.Get());
}

// Callers must have checked that the table still exists. ResetRound reads the winner and the
// points of the hand just played, so it has to run before NewRound deals the next one.
void ReRoundDialog::Replay() {
    ResetRound();
    _game->NewRound();
    Hide();
}

void ReRoundDialog::ResetRound() {
    if (auto* endRound = _endRound.Get()) {
        endRound->Hide();
    }
    GameController& table = *_game.Get();
    const auto* winner = table.winner();
    const auto& seats = table.players();
    // The winner's points are the ones counted for the other seat, so a win by seat 0 takes back
    // the hand score of seat 1, and the reverse. Without a winner neither total changes, but the
    // hand counter still goes back by one.
    if (winner != nullptr && !seats.empty() && winner == seats[0]) {
        _yourPoint = TakeBack(_yourPoint, table.GetHandScoreOfPlayer(1), "the human's total");
    } else if (winner != nullptr && seats.size() > 1 && winner == seats[1]) {
        _botPoint = TakeBack(_botPoint, table.GetHandScoreOfPlayer(0), "the computer's total");
    }
    _roundCount = TakeBack(_roundCount, 1, "the hand counter");
    // The new values are set before they are saved, and the top bar is refreshed last so that it
    // shows them.
    if (auto* records = table.records()) {
        records->SetTotalscore(0, _yourPoint);
        records->SetTotalscore(1, _botPoint);
        records->SetRoundCount(_roundCount);
        records->SaveTotalScore();
        records->SaveRoundCount();
        records->UpdateTopBar();
    }
}

void ReRoundDialog::RefreshTopBar() const {
    if (auto* table = _game.Get(); table != nullptr && table->records() != nullptr) {
        table->records()->UpdateTopBar();
    }
}

// Declining takes no chips and leaves the scores alone; the top bar is brought up to date before
// the dialog closes.
void ReRoundDialog::OnOutsidePressed() {
    BUTTON_LOG();
    if (IsHiding()) {
        return;
    }
    RefreshTopBar();
    Hide();
}
