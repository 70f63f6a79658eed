// The result dialog: its two looks, the count-up, the payouts and the ways on.
#include "UI/Dialog/ResultDialog.h"

#include "Data/Prefs.h"
#include "Engine/Controller/GameController.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/Ui/Text.h"
#include "Monetisation/FirebaseAnalyticsAgent.h"
#include "Monetisation/MultiAdsController.h"
#include "Monetisation/TransactionId.h"
#include "UI/ButtonLog.h"
#include "UI/Dialog/MatchDialogParts.h"
#include "UI/Dialog/NoAdDialog.h"
#include "UI/Dialog/WatchAdFailDialog.h"
#include "UI/MatchDialogRoutes.h"

#include <algorithm>

using Dominoes::FirebaseAnalyticsAgent;
using Dominoes::UI::MatchDialogRoutes;
using namespace Dominoes::UI::MatchDialogParts;

namespace {

// Shows how a game ended, pays the winner and leads on to a new game or the menu. Start fixes the
// stake and the outcome, fills the texts, starts the count-up and then resets the match records. A
// winner collects the stake directly or through a video, and both ways end in Pay, which works
// once. The way on runs through CheckLuckyDraw to PlayNewGame, while the menu and close buttons
// leave directly. The flags _paid, _videoAsked, _followedUp and _leaving keep late answers and
// repeated presses from paying or leaving twice.
void ShowOrHide(Engine2D::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

} // namespace

// The table is held weakly and must be set before Start, which hides the dialog at once when it
// finds no table.
ResultDialog* ResultDialog::Create(GameController& game) {
    auto* dialog = Load<ResultDialog>("ResultDialog");
    if (dialog != nullptr) {
        dialog->_game = Engine2D::WeakRef<GameController>(&game);
        dialog->isEffect = false;
    }
    return dialog;
}

void ResultDialog::Start() {
    GameController* table = _game.Get();
    if (table == nullptr) {
        Hide();
        return;
    }
    PlayResultSound();
    canvas = table->canvas();
    // A negative stake is treated as 0, so neither the prize texts nor Pay can work with a
    // negative amount.
    _stake = std::max(table->Info().betValue, 0);
    // A game without a winner counts as lost, because the null check comes before the comparison
    // with the player's own seat.
    _won = table->winner() != nullptr && table->winner() == table->me();
    FillTexts();
    ShowOutcome();
    // The four scores are copied into the array now, before ResetInfo touches the records. The
    // routine runs on over later frames and must not read them from the table then.
    StartRoutine(CountUp({table->GetRoundScoreOfPlayer(0), table->GetTotalScoreOfPlayer(0),
                          table->GetRoundScoreOfPlayer(1), table->GetTotalScoreOfPlayer(1)}));
    ResetInfo();
}

void ResultDialog::FillTexts() {
    SetKey(you, "dialog_endmatch_you");
    SetKey(bot, "dialog_endmatch_bot");
    SetKey(menuText, "dialog_endmatch_menu");
    SetKey(newText, "dialog_endmatch_new");
    for (auto* text : roundText) {
        SetKey(text, "dialog_endmatch_round");
    }
    for (auto* text : totalText) {
        SetKey(text, "dialog_endmatch_total");
    }
    ShowText(betValue, "x" + std::to_string(_stake));
    ShowNumber(rewaredTextWatchAds, 2 * _stake);
    ShowNumber(rewaredText, _stake);
}

// Also reports the match result, so it must run only once per dialog.
void ResultDialog::ShowOutcome() {
    FirebaseAnalyticsAgent::instance().TrackPlay(Track::Category::dialog_win_lose,
                                                 _won ? Track::PlayResult::play_win_match
                                                      : Track::PlayResult::play_lose_match);
    SetKey(title, _won ? "dialog_endmatch_title_win" : "dialog_endmatch_title_lose");
    ShowOrHide(winButton, _won);
    ShowOrHide(chipWin, _won);
    ShowOrHide(loseButton, !_won);
    ShowOrHide(chipLose, !_won);
    // Twice a stake of 0 is still 0, so the video would earn nothing.
    if (_won && _stake == 0) {
        ShowOrHide(watchAdsButton, false);
    }
    // A loser who cannot cover the stake gets no button for a new game; PlayNewGame makes the same
    // comparison before it opens the table.
    if (!_won && Prefs::GetInt(Prefs::user_chip) < _stake) {
        ShowOrHide(newButton, false);
    }
}

// points: seat 0's hand points and total, then seat 1's.
Engine2D::Routine ResultDialog::CountUp(std::array<std::int32_t, 4> points) {
    // One counter drives all four numbers, and each stops at its own value. For 20, 120, 0 and 95
    // the loop runs from 0 to 120: seat 0's hand points stop at 20 and seat 1's total at 95. That
    // is 121 waits of 0.02 seconds, about 2.4 seconds.
    const auto [r0, t0, r1, t1] = points;
    const std::int32_t last = std::max(t0, t1);
    for (std::int32_t j = 0; j <= last; ++j) {
        if (j <= r0) {
            ShowNumber(round[0], j);
        }
        if (j <= t0) {
            ShowNumber(total[0], j);
        }
        if (j <= r1) {
            ShowNumber(round[1], j);
        }
        if (j <= t1) {
            ShowNumber(total[1], j);
        }
        co_await Engine2D::WaitForSeconds(COUNT_STEP);
    }
}

void ResultDialog::ResetInfo() {
    if (auto* table = _game.Get(); table != nullptr && table->records() != nullptr) {
        table->records()->ResetInfo();
    }
}

// The flag is set before the chips are added, so a second call changes nothing. With a stake of
// 100, a multiple of 2 adds 200 chips. It does not test for a win; the handlers that lead here do.
bool ResultDialog::Pay(std::int32_t multiple) {
    if (_paid) {
        return false;
    }
    _paid = true;
    Prefs::Increase(Prefs::user_chip, multiple * _stake);
    return true;
}

void ResultDialog::OnBetValueClicked() {
    BUTTON_LOG();
    // An unanswered video blocks this button too, since its answer will pay the prize itself.
    if (_paid || _videoAsked || IsHiding() || !_won) {
        return;
    }
    auto& agent = FirebaseAnalyticsAgent::instance();
    agent.TrackChipPair(Track::Category::dialog_win_lose, Track::Result::success,
                        Track::SinkType::sink_complete_level, 1, Track::SourceType::source_chip, _stake,
                        Track::ReasonSoftCurrency::complete_level, Dominoes::TransactionId::Create());
    agent.TrackReward(Track::Category::dialog_win_lose, _stake);
    Dominoes::UI::ButtonLog::PlayClickSound();
    Pay(1);
    CheckLuckyDraw();
}

void ResultDialog::OnWatchAdsClicked() {
    BUTTON_CLICK();
    if (_paid || _videoAsked || IsHiding() || !_won) {
        return;
    }
    _videoAsked = true;
    // The video can outlast the dialog, so the callbacks hold a weak reference. They are passed in
    // the order no video, watched, and not watched to the end.
    const Engine2D::WeakRef<ResultDialog> self(this);
    const auto answer = [self](bool watched, bool noVideo) {
        return [self, watched, noVideo] {
            if (auto* dialog = self.Get()) {
                dialog->OnVideoResult(watched, noVideo);
            }
        };
    };
    Dominoes::MultiAdsController::GetInstance()->ShowRewardedAd(
        Track::Category::dialog_win_lose, answer(false, true), answer(true, false), answer(false, false));
}

// Four events under one id: the video's pair (failed when no video paid) and the plain prize's pair.
void ResultDialog::ReportDoubleCollect(bool watched) const {
    // Both pairs share this id so that they can be matched as one collection. With a stake of 100
    // the reward is reported as 200 after a watched video and as 100 otherwise, the same amounts
    // that OnVideoResult pays.
    auto& agent = FirebaseAnalyticsAgent::instance();
    const std::string id = Dominoes::TransactionId::Create();
    agent.TrackChipPair(Track::Category::dialog_win_lose,
                        watched ? Track::Result::success : Track::Result::fail,
                        Track::SinkType::sink_video_reward, 1, Track::SourceType::source_chip, _stake,
                        Track::ReasonSoftCurrency::complete_level_x2_hard_currency_by_ads, id);
    agent.TrackChipPair(Track::Category::dialog_win_lose, Track::Result::success,
                        Track::SinkType::sink_complete_level, 1, Track::SourceType::source_chip, _stake,
                        Track::ReasonSoftCurrency::complete_level, id);
    agent.TrackReward(Track::Category::dialog_win_lose, watched ? 2 * _stake : _stake);
}

// A winner loses nothing by trying: a missing or failed video still pays the single stake. Only a
// watched one pays double.
void ResultDialog::OnVideoResult(bool watched, bool noVideo) {
    _videoAsked = false;
    if (_paid || IsHiding()) {
        return;
    }
    ReportDoubleCollect(watched);
    Pay(watched ? 2 : 1);
    if (watched) {
        CheckLuckyDraw();
        return;
    }
    GameController* table = _game.Get();
    ShowOnTable(noVideo ? static_cast<Dialog*>(NoAdDialog::Create()) : WatchAdFailDialog::Create(), table);
    // The delay leaves time to read the notice. If the player presses the new game button first,
    // _followedUp is already set and this later call does nothing.
    Invoke("CheckLuckyDraw", FOLLOW_UP_AFTER_NOTICE, [this] { CheckLuckyDraw(); });
}

void ResultDialog::OnNewClicked() {
    BUTTON_CLICK();
    if (IsHiding()) {
        return;
    }
    CheckLuckyDraw();
}

void ResultDialog::CheckLuckyDraw() {
    GameController* table = _game.Get();
    if (_followedUp || IsHiding() || table == nullptr) {
        return;
    }
    // Set before either route opens, so the prize buttons, the new game button and the delayed
    // call together open just one. In All Fives this dialog stays up until the lucky draw calls
    // back; other modes go straight on.
    _followedUp = true;
    if (table->mode() == GameConfigs::GameMode::AllFives) {
        MatchDialogRoutes::OpenResultLuckyDraw(*table, [self = Engine2D::WeakRef<ResultDialog>(this)] {
            if (auto* dialog = self.Get()) {
                dialog->PlayNewGame();
            }
        });
        return;
    }
    PlayNewGame();
}

void ResultDialog::PlayNewGame() {
    // Shared with the menu and close buttons: whichever comes first decides where the player goes.
    if (_leaving) {
        return;
    }
    _leaving = true;
    GameController* table = _game.Get();
    if (table != nullptr) {
        table->Info().state = 0;
    }
    ResetInfo();
    Hide();
    // The balance already includes any prize paid. With a stake of 100 and 60 chips left, a winner
    // who collected 100 has 160 and gets a new table, while a loser goes to the menu.
    if (Prefs::GetInt(Prefs::user_chip) >= _stake) {
        MatchDialogRoutes::OpenTableThroughLoading();
    } else {
        MatchDialogRoutes::OpenMenu();
    }
}

void ResultDialog::OnMenuClicked() {
    BUTTON_LOG();
    if (_leaving) {
        return;
    }
    _leaving = true;
    ResetInfo();
    Dominoes::UI::ButtonLog::PlayClickSound();
    Hide();
    MatchDialogRoutes::OpenMenu();
}

void ResultDialog::OnCloseClicked() {
    BUTTON_CLICK();
    if (_leaving) {
        return;
    }
    _leaving = true;
    Hide();
    MatchDialogRoutes::OpenMenu();
}
