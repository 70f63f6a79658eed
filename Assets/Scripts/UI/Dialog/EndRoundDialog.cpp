// The end-of-hand dialog: crediting the hand, the count-ups, the replay check and the way on.
#include "UI/Dialog/EndRoundDialog.h"

#include "Data/Config/Level.h"
#include "Data/DataManager.h"
#include "Data/Prefs.h"
#include "Engine/Controller/GameController.h"
#include "Engine/Controller/TileController.h"
#include "Monetisation/FirebaseAnalyticsAgent.h"
#include "Players/PlayerController.h"
#include "UI/ButtonLog.h"
#include "UI/Dialog/MatchDialogParts.h"
#include "UI/Dialog/ReRoundDialog.h"
#include "UI/MatchDialogRoutes.h"

#include <algorithm>

using Dominoes::Config::Level;
using namespace Dominoes::UI::MatchDialogParts;

namespace {

// Any count other than 3 or 4 earns the two-player reward, so an unexpected count still gives
// experience.
std::int32_t WinExperience(std::int32_t readyPlayers) {
    switch (readyPlayers) {
    case 3:
        return Level::EXP_REWARD_WIN_3P;
    case 4:
        return Level::EXP_REWARD_WIN_4P;
    default:
        return Level::EXP_REWARD_WIN_2P;
    }
}

} // namespace

// With isEffect off, the did-show hooks run as soon as it is shown and Hide finishes without a
// pop. The hand is credited here rather than in Start, so call this once per hand: each call adds
// another game to the record.
EndRoundDialog* EndRoundDialog::Create(GameController& game) {
    auto* dialog = Load<EndRoundDialog>("EndRoundDialog");
    if (dialog != nullptr) {
        dialog->_game = Engine2D::WeakRef<GameController>(&game);
        dialog->isEffect = false;
        dialog->UpdateData();
    }
    return dialog;
}

// Every finished hand counts as one won or lost game in the player's record.
void EndRoundDialog::UpdateData() {
    GameController& table = *_game.Get();
    auto* progress = DataManager::Instance();
    auto& agent = Dominoes::FirebaseAnalyticsAgent::instance();
    // A hand without a winner counts as lost. The null check also keeps a missing winner from
    // matching a missing `me`.
    if (table.winner() != nullptr && table.winner() == table.me()) {
        agent.TrackPlay(Track::Category::dialog_end_round, Track::PlayResult::play_win_round);
        progress->IncreaseUserGameWin(1);
        progress->IncreaseExp(WinExperience(table.Info().numReadyPlayer));
    } else {
        agent.TrackPlay(Track::Category::dialog_end_round, Track::PlayResult::play_lose_round);
        progress->IncreaseUserGameLose(1);
        progress->IncreaseExp(Level::EXP_REWARD_LOSE);
    }
}

void EndRoundDialog::Start() {
    GameController* table = _game.Get();
    if (table == nullptr) {
        Hide();
        return;
    }
    PlayEndRoundSound();
    FillTexts();
    // Set before the total counts start, because CountTotal compares its end value with it to
    // decide who checks for the replay offer.
    _maxPoint = std::max(table->GetTotalScoreOfPlayer(0), table->GetTotalScoreOfPlayer(1));
    StartRoutine(CountRound(table->GetRoundScoreOfPlayer(0), table->GetRoundScoreOfPlayer(1)));
    for (std::int32_t seat = 0; seat < 2; ++seat) {
        StartRoutine(
            CountTotal(seat, table->GetTotalScoreOfPlayerBefore(seat), table->GetTotalScoreOfPlayer(seat)));
    }
}

// Reads _game unchecked, which holds because Start has already returned if the game is gone.
void EndRoundDialog::FillTexts() {
    SetKey(textTitle, "dialog_endround_title");
    SetKey(description, "dialog_endround_description", _game->Info().winScore);
    SetKey(you, "dialog_endround_you");
    SetKey(bot, "dialog_endround_bot");
    SetKey(textContinue, "dialog_endround_continue");
    if (const auto* tiles = _game->tile()) {
        SetKey(dealText, "dialog_endround_deal", tiles->DealNumber());
    }
    for (auto* text : roundText) {
        SetKey(text, "dialog_endround_round");
    }
    for (auto* text : totalText) {
        SetKey(text, "dialog_endround_total");
    }
}

// One loop drives both seats, and each number stops at its own score. With 5 and 12, j runs from 0
// to 12: seat 0 stays at 5 while seat 1 goes on, 13 steps of 0.05 seconds in all.
Engine2D::Routine EndRoundDialog::CountRound(std::int32_t r0, std::int32_t r1) {
    const std::int32_t last = std::max(r0, r1);
    for (std::int32_t j = 0; j <= last; ++j) {
        if (j <= r0) {
            ShowNumber(round[0], j);
        }
        if (j <= r1) {
            ShowNumber(round[1], j);
        }
        co_await Engine2D::WaitForSeconds(COUNT_STEP);
    }
}

// Runs once per seat, side by side. From 40 to 55 it shows 16 numbers in about 0.8 seconds; a hand
// that adds nothing still shows its total once.
Engine2D::Routine EndRoundDialog::CountTotal(std::int32_t seat, std::int32_t from, std::int32_t to) {
    for (std::int32_t j = from; j <= to; ++j) {
        ShowNumber(total[static_cast<std::size_t>(seat)], j);
        co_await Engine2D::WaitForSeconds(COUNT_STEP);
    }
    // Only the seat with the higher total checks for the offer, whichever count ends last: with
    // totals of 55 and 70, the count that reaches 70 does it.
    if (to == _maxPoint && CheckReRound()) {
        OpenReRound();
    }
}

bool EndRoundDialog::CheckReRound() const {
    const GameController* table = _game.Get();
    if (table == nullptr) {
        return false;
    }
    // The limit is kept per mode in the preferences and comes first, so it also blocks the
    // lost-game case below.
    if (ReadNonNegative(Prefs::ForMode(table->mode()).reroundCount) >= MAX_REROUNDS) {
        return false;
    }
    // The gap must be more than 14: 20 against 5 is 15 and earns the offer, 19 against 5 is 14 and
    // does not.
    if (table->GetRoundScoreOfPlayer(1) - table->GetRoundScoreOfPlayer(0) > REROUND_SCORE_GAP) {
        return true;
    }
    // A smaller gap still earns the offer when the game is over and the winner is anyone but the
    // human, no winner included.
    return table->endGame() && table->winner() != table->me();
}

void EndRoundDialog::OpenReRound() {
    // Equal totals end both count-ups at the top: one offer is enough, a second would charge twice.
    if (_reRound || IsHiding()) {
        return;
    }
    auto* offer = ReRoundDialog::Create(*_game.Get(), this);
    _reRound = Engine2D::WeakRef<ReRoundDialog>(offer);
    ShowOnTable(offer, _game.Get());
}

void EndRoundDialog::OnContinueClicked() {
    BUTTON_CLICK();
    GameController* table = _game.Get();
    // A second tap while the dialog is closing stops here, so the lucky draw is not opened twice.
    if (IsHiding() || table == nullptr) {
        return;
    }
    if (auto* records = table->records()) {
        records->UpdateTopBar();
    }
    // Opened before Hide, which finishes at once in this dialog: the hide hooks then run with the
    // draw already requested.
    Dominoes::UI::MatchDialogRoutes::OpenEndRoundLuckyDraw(*table);
    Hide();
}

void EndRoundDialog::PlayNewRound() {
    // The hiding check keeps a repeated call from dealing another hand. Hide is called in any
    // case, so the dialog also closes when the game is gone.
    if (GameController* table = _game.Get(); table != nullptr && !IsHiding()) {
        table->NewRound();
    }
    Hide();
}
