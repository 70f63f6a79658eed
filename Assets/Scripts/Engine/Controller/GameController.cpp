// The flow of a match: seating, games, hands, turns, plays, passes and the timed ends.
#include "Engine/Controller/GameController.h"

#include "Data/ChipWallet.h"
#include "Data/Configs.h"
#include "Data/DataManager.h"
#include "Data/Difficulty.h"
#include "Data/Prefs.h"
#include "Engine/Controller/HistoryController.h"
#include "Engine/Controller/TileController.h"
#include "Engine/Rules/Scoring.h"
#include "Engine2D/AudioClip.h"
#include "Engine2D/Camera.h"
#include "Engine2D/Ease.h"
#include "Engine2D/Engine.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/Log.h"
#include "Engine2D/Tweens.h"
#include "Monetisation/FirebaseAnalyticsAgent.h"
#include "Monetisation/MultiAdsController.h"
#include "Players/PlayerController.h"
#include "UI/ButtonLog.h"
#include "UI/PlayerProfileController.h"
#include "UI/SoundManager.h"
#include "UI/TransitionUtils.h"
#include "UI/Widgets/FullscreenSprite.h"

#include <algorithm>
#include <exception>
#include <memory>

namespace {

constexpr std::int32_t defaultDrawingLayer = 0;
// Clearing the board: the first tile slides off after a second, each next one a little later.
constexpr float clearingStart = 1.0F;
constexpr float clearingStep = 0.06F;
constexpr float clearingSlideSeconds = 0.5F;
constexpr float clearedX = 30.0F;

SoundManager* Sounds() {
    return SoundManager::instance;
}

} // namespace

void GameController::Start() {
    StartScene();
}

MatchInfo& GameController::Info() const {
    if (_matchInfo != nullptr) {
        return *_matchInfo;
    }
    return Progress()->matchInfo;
}

DataManager* GameController::Progress() const {
    return _dataManager != nullptr ? _dataManager : DataManager::Instance();
}

Dominoes::MultiAdsController& GameController::AdsFront() const {
    return _ads != nullptr ? *_ads : *Dominoes::MultiAdsController::GetInstance();
}

IMatchDialogs& GameController::Dialogs() {
    return _dialogs != nullptr ? *_dialogs : _continuing;
}

void GameController::TrackPlay(Track::PlayResult result) {
    Dominoes::FirebaseAnalyticsAgent::instance().TrackPlay(
        Track::Category::scene_game, result,
        Dominoes::DifficultySetting::Name(Dominoes::DifficultySetting::Get()));
}

void GameController::ShowNotice(const std::string& key, float seconds) const {
    if (auto* panel = bottomPlayerController()) {
        panel->ShowNotification(key, seconds, {});
    }
}

void GameController::StartScene() {
    if (auto* sounds = Sounds()) {
        sounds->SetBackgroundClip(Engine2D::AudioClip::Load("Sound/MusicBG2"));
    }
    _progressLife = Progress()->LifeToken();
    _mode = Info().mode;
    if (_history != nullptr) {
        _history->SetMode(_mode);
    }
    ResetCamera();
    _records.emplace(_mode);
    _records->SetTopBar(_topBar);
    SeatPlayers();
    NewGame();
    _records->SaveTime();
    _records->SaveTable(Info().winScore);
}

// The seats of the setup in seat order, then who of them plays, and where each of those sits.
void GameController::SeatPlayers() {
    const std::array<PlayerController*, maxSeats> candidates{_humanPlayer1, _blockingAI[0], _blockingAI[1],
                                                             _blockingAI[2]};
    const auto wanted = std::clamp(Info().numPlayer, 0, static_cast<std::int32_t>(maxSeats));
    _players.clear();
    for (std::int32_t i = 0; i < wanted; ++i) {
        auto* seat = candidates[static_cast<std::size_t>(i)];
        if (seat == nullptr) {
            Engine2D::Log::Warning("GameController: the table has no seat " + std::to_string(i));
            break;
        }
        seat->SetGameController(this);
        seat->SetTileController(_tile);
        seat->SetHistory(_history);
        seat->SetPositionIndex(i);
        if (auto* object = seat->GetGameObject()) {
            object->SetActive(true);
        }
        seat->SetGameRole(PlayerController::GameRole::InLobby);
        _players.push_back(seat);
    }
    _records->SetSeatCount(_players.size());
    Reset();
    ResetHand();
    const auto ready =
        std::min<std::int32_t>(Info().numReadyPlayer, static_cast<std::int32_t>(_players.size()));
    for (std::int32_t i = 0; i < ready; ++i) {
        _players[static_cast<std::size_t>(i)]->SetGameRole(PlayerController::GameRole::Spectator);
    }
    for (auto* seat : _players) {
        seat->SpectatorBecomesActive();
    }
    _me = _players.empty() ? nullptr : _players.front();
    const auto active = std::min<std::int32_t>(NumActivePlayer(), static_cast<std::int32_t>(_players.size()));
    for (std::int32_t i = 0; i < active; ++i) {
        _players[static_cast<std::size_t>(i)]->SetupSitPosition();
    }
}

// Every screen checks the stake against the chips before it seats the player. A game that still comes
// without them (a stake set elsewhere, a damaged balance) is played for nothing rather than leaving the
// player in debt, and a negative stake never pays the player for sitting down.
void GameController::TakeStake(MatchInfo& info) {
    if (info.betValue >= 0 && Dominoes::ChipWallet::Spend(info.betValue)) {
        return;
    }
    Engine2D::Log::Error("GameController: a stake of " + std::to_string(info.betValue) + " against " +
                         std::to_string(Dominoes::ChipWallet::Balance()) +
                         " chips held; this game is played for no stake");
    info.betValue = 0;
}

void GameController::NewGame() {
    if (_players.empty() || NumActivePlayer() == 0) {
        Engine2D::Log::Warning("GameController: no seat is ready to play");
        return;
    }
    TrackPlay(Track::PlayResult::play_start_match);
    auto& info = Info();
    if (info.state == 0) {
        TakeStake(info);
    }
    if (info.state == 0 || EndingGame()) {
        _records->ResetTotalScore();
        _records->ResetRoundCount();
        _records->UpdateTopBar();
    }
    _records->GetTotalScore();
    _records->GetRoundCount();
    _records->UpdateTopBar();
    _records->ResetReRountCount();
    // The first hand of a visit counts up from 0, a continued game's saved total included.
    _records->ClearTotalsBefore();
    PrepareHand();
    // Each panel shows the total its seat starts from (0, or a continued game's), as the top bar does:
    // at a table of three or four the side seats' totals are on their panels only.
    for (auto* seat : _players) {
        seat->ShowScores();
    }
    _newGame = true;
    DistributeTile();
    StartHand(FindStartHandPlayer());
    if (_records->roundCount() == 0) {
        ShowNotice("notify_first_round", FIRST_ROUND_NOTICE_SECONDS);
    }
}

bool GameController::CanCoverStake() const {
    return Info().state != 0 || Info().betValue <= Prefs::GetInt(Prefs::user_chip);
}

void GameController::PrepareHand() {
    Engine2D::Component::StopRoutine(_ending);
    _ending = {};
    Reset();
    ResetHand();
    if (_tile != nullptr) {
        _tile->Shuffle();
    }
}

void GameController::NewRound() {
    if (_players.empty() || _winner == nullptr) {
        return;
    }
    TrackPlay(Track::PlayResult::play_start_round);
    for (auto* seat : _players) {
        seat->SpectatorBecomesActive();
    }
    PrepareHand();
    DistributeTile();
    _newGame = false;
    StartHand(_winner);
    _records->KeepTotalsBefore();
}

void GameController::ResetCamera() {
    if (_mainCamera != nullptr) {
        _mainCamera->SetOrthographicSize(GameConfigs::BEGIN_CAM_SIZE);
    }
    if (_background != nullptr) {
        _background->UpdateBackground(GameConfigs::BEGIN_CAM_SIZE);
    }
}

void GameController::Reset() {
    for (auto* seat : _players) {
        seat->Reset();
    }
    ResetCamera();
}

void GameController::ResetHand() {
    ResetCamera();
    _endGame = false;
    _endRound = false;
    if (_tile != nullptr) {
        _tile->ResetHand();
    }
    if (_history != nullptr) {
        _history->ResetHand();
    }
    for (auto* seat : _players) {
        seat->ResetHand();
    }
}

void GameController::DistributeTile() {
    for (auto* seat : _players) {
        if (seat->IsActive()) {
            seat->AddDomino();
        }
    }
}

PlayerController* GameController::FindStartHandPlayer() const {
    if (_players.empty()) {
        return nullptr;
    }
    PlayerController* candidate = _players.front();
    auto best = candidate->FindMaxDoubleEndValue();
    for (auto* seat : _players) {
        const auto value = seat->FindMaxDoubleEndValue();
        if (value > best) {
            best = value;
            candidate = seat;
        }
    }
    return candidate;
}

void GameController::StartHand(PlayerController* player) {
    if (player == nullptr || IndexOf(*player) < 0) {
        return;
    }
    _endGame = false;
    _endRound = false;
    _handOver = false;
    _currentIndex = IndexOf(*player);
    player->StartTurn(_newGame, true);
    _newGame = false;
}

void GameController::StartTurn(std::int32_t lastPlayerIndex) {
    if (_endGame || NumActivePlayer() == 0) {
        return;
    }
    const auto seats = static_cast<std::int32_t>(_players.size());
    const auto wrap = [seats](std::int32_t index) { return ((index % seats) + seats) % seats; };
    auto next = lastPlayerIndex + 1;
    while (!_players[static_cast<std::size_t>(wrap(next))]->IsActive()) {
        ++next;
    }
    _currentIndex = wrap(next);
    _players[static_cast<std::size_t>(_currentIndex)]->StartTurn(false, false);
}

std::int32_t GameController::IndexOf(const PlayerController& player) const {
    const auto found = std::find(_players.begin(), _players.end(), &player);
    return found == _players.end() ? -1 : static_cast<std::int32_t>(found - _players.begin());
}

// Every tile laid comes here, from a computer seat's turn or from the human's hand. The human's way: a
// drag released on the table (HumanHandInput::DominoOnMouseUp) takes the nearest valid end and runs the
// tap handling (DominoOnClick), which turns the tile to fit that end (PlayerController::PlayDominoOn...)
// and lets it go from the hand (PlayerController::PlayerPlayDomino), which hands it here. The line takes
// it (HistoryController::Add), the board is laid out again and the tile flies in
// (BoardLayout::LayoutBoard); then the play is scored, and the game, the hand or the turn moves on.
void GameController::PlayerPlayDomino(PlayerController& player, DominoController* chosenDomino,
                                      DominoController* chosenPlaceDomino) {
    const auto index = IndexOf(player);
    if (chosenDomino == nullptr || index < 0 || !player.IsActive() || _endGame || _endRound || _handOver) {
        // A late seat callback after the hand or game ended must not lay a tile on a cleared line.
        Engine2D::Log::Warning("GameController: a play out of turn was ignored");
        return;
    }
    if (auto* sounds = Sounds()) {
        sounds->PlaySoundDominoOnTable();
    }
    if (auto* object = chosenDomino->GetGameObject()) {
        object->SetLayer(defaultDrawingLayer);
    }
    _currentIndex = index;
    chosenDomino->TurnGray(false);
    try {
        _history->Add(chosenDomino, chosenPlaceDomino, true);
    } catch (const std::exception& failure) {
        // The seat has already let go of the tile: hand it back rather than lose it from the set.
        Engine2D::Log::Error(std::string("GameController: refused play: ") + failure.what());
        player.ReturnToHand(chosenDomino);
        return;
    }
    // Only a tile laid ends a seat's pass: the hand is blocked when every seat has passed since its own.
    player.SetIsBlocked(false);
    chosenDomino->SetOwnership(DominoController::GameRole::History);
    if (_mode == GameConfigs::GameMode::AllFives) {
        ScoreByCurrentPlay(player);
    }
    CheckEndGame(player);
}

void GameController::ScoreByCurrentPlay(PlayerController& player) {
    const auto points = Dominoes::Rules::PointsOfCount(Dominoes::Rules::AllFivesCount(_history->GetLine()));
    if (points > 0) {
        player.AddScore(points);
    }
}

void GameController::CheckEndGame(PlayerController& player) {
    if (EndingGame()) {
        ShowResultDialog(RESULT_DIALOG_DELAY);
    } else if (EndingHand(player)) {
        _ending = StartRoutine(DominoRoutine());
    } else {
        player.EndTurn();
        StartTurn(_currentIndex);
    }
}

bool GameController::EndingGame() {
    if (const auto first = Dominoes::Rules::GameWinner(_records->Totals(), Info().winScore)) {
        _endGame = true;
        _winner = _players[static_cast<std::size_t>(*first)];
        EndEveryTurn();
    }
    return _endGame;
}

bool GameController::EndingHand(PlayerController& player) {
    if (!player.dominoControllers().empty()) {
        return false;
    }
    std::int32_t pips = 0;
    for (const auto* seat : _players) {
        pips += seat->GetHandScore();
    }
    player.UpdateScore_vs2(pips);
    _winner = &player;
    _endRound = true;
    EndEveryTurn();
    return true;
}

void GameController::EndEveryTurn() {
    // A blocked hand leaves _endRound clear, yet its hands are shown un-greyed while the board clears:
    // without this the last seat on turn could still play or pass into the finished hand.
    _handOver = true;
    for (auto* seat : _players) {
        seat->EndTurn();
    }
}

void GameController::PlayerIsBlocked(PlayerController& player) {
    if (IndexOf(player) < 0 || _endGame || _endRound || _handOver || IsEndingRoutineRunning()) {
        return;
    }
    // The match trace hears the pass here, before anything it sets off.
    for (const auto& hook : _onBlocked) {
        hook(player);
    }
    player.SetIsBlocked(true);
    if (isAllBlocked()) {
        EndEveryTurn();
        _ending = StartRoutine(BlockedRoutine());
        return;
    }
    ShowNotice(&player == _me ? "notify_user_no_move_and_no_domino" : "notify_bot_no_domino", NOTICE_SECONDS);
    player.EndTurn();
    StartTurn(_currentIndex);
}

bool GameController::isAllBlocked() const {
    return std::all_of(_players.begin(), _players.end(),
                       [](const PlayerController* seat) { return !seat->IsActive() || seat->IsBlocked(); });
}

std::int32_t GameController::NumActivePlayer() const {
    return static_cast<std::int32_t>(std::count_if(
        _players.begin(), _players.end(), [](const PlayerController* seat) { return seat->IsActive(); }));
}

bool GameController::IsEndingRoutineRunning() const {
    const auto* object = GetGameObject();
    return object != nullptr && _ending.Valid() && object->Graph().GetScheduler().IsRunning(_ending);
}

Engine2D::Routine GameController::DominoRoutine() {
    ShowNotice(_winner == _me ? "notify_user_win" : "notify_user_lose", OUTCOME_NOTICE_SECONDS);
    co_await Engine2D::WaitForSeconds(OUTCOME_NOTICE_WAIT * _pauseScale);
    ShowNotice("notify_winner_score", NOTICE_SECONDS);
    co_await Engine2D::WaitForSeconds(WINNER_SCORE_NOTICE_WAIT * _pauseScale);
    ShowEndingHandDialog(END_DIALOG_DELAY);
}

Engine2D::Routine GameController::BlockedRoutine() {
    ShowNotice("notify_lowest_dot_win", NOTICE_SECONDS);
    co_await Engine2D::WaitForSeconds(LOWEST_DOT_NOTICE_WAIT * _pauseScale);
    ShowNotice("notify_winner_score", NOTICE_SECONDS);
    co_await Engine2D::WaitForSeconds(WINNER_SCORE_NOTICE_WAIT * _pauseScale);
    ScoreBlockedHand();
    ShowEndingHandDialog(END_DIALOG_DELAY);
}

void GameController::ScoreBlockedHand() {
    std::vector<std::int32_t> pips;
    std::vector<bool> inGame;
    for (const auto* seat : _players) {
        pips.push_back(seat->GetHandScore());
        inGame.push_back(seat->IsActive());
    }
    // std::vector<bool> is no contiguous range of bools.
    const std::unique_ptr<bool[]> flags(new bool[inGame.size()]);
    std::copy(inGame.begin(), inGame.end(), flags.get());
    const auto result =
        Dominoes::Rules::BlockedHandResult(pips, std::span<const bool>(flags.get(), inGame.size()));
    if (result) {
        _winner = _players[static_cast<std::size_t>(result->winner)];
        _winner->UpdateScore_vs2(result->totalPips);
    }
}

void GameController::ShowEndingHandDialog(float delay) {
    _records->CountFinishedHand();
    AfterBoardCleared(delay, [this] {
        AdsFront().ShowInterstitial(Track::Category::scene_game,
                                    [this, weak = std::weak_ptr<const void>(LifeToken())] {
                                        if (!weak.expired()) {
                                            Invoke("ShowEndRoundDialog", DIALOG_AFTER_AD * _pauseScale,
                                                   [this] { ShowEndRoundDialogAfterAd(); });
                                        }
                                    });
    });
}

void GameController::ShowEndRoundDialogAfterAd() {
    // The match trace hears the end of the hand here, with its points counted, as the dialog opens.
    for (const auto& hook : _onHandEnded) {
        hook();
    }
    Dialogs().ShowEndRoundDialog(*this);
}

void GameController::ShowResultDialog(float delay) {
    AfterBoardCleared(delay, [this] {
        // The match trace hears the end of the game here, as the result opens.
        for (const auto& hook : _onGameEnded) {
            hook();
        }
        Dialogs().ShowResultDialog(*this);
    });
}

void GameController::AfterBoardCleared(float delay, std::function<void()> then) {
    const auto cleared = AnimationEndingRound();
    Invoke("AfterBoardCleared", cleared + delay * _pauseScale, std::move(then));
}

float GameController::AnimationEndingRound() {
    float start = clearingStart;
    const auto slide = [&start](DominoController* laid) {
        if (auto* transform = laid->GetTransform()) {
            Engine2D::Tweens::MoveLocalX(*transform, clearedX, clearingSlideSeconds)
                ->SetDelay(start)
                .SetEase(Engine2D::Ease::OutSine);
        }
        start += clearingStep;
    };
    for (auto* laid : _history->horizontalDominoes()) {
        slide(laid);
    }
    for (auto* laid : _history->verticalDominoes()) {
        slide(laid);
    }
    for (auto* seat : _players) {
        if (seat->IsActive()) {
            seat->TurnGray(false);
            seat->ShowHand(start);
        }
    }
    return start;
}

const PlayerController* GameController::SeatAt(std::int32_t i) const {
    return i >= 0 && i < static_cast<std::int32_t>(_players.size()) ? _players[static_cast<std::size_t>(i)]
                                                                    : nullptr;
}

std::int32_t GameController::GetHandScoreOfPlayer(std::int32_t i) const {
    const auto* seat = SeatAt(i);
    return seat != nullptr ? seat->GetHandScore() : 0;
}
std::int32_t GameController::GetTotalScoreOfPlayer(std::int32_t i) const {
    const auto* seat = SeatAt(i);
    return seat != nullptr ? seat->totalscore() : 0;
}
std::int32_t GameController::GetTotalScoreOfPlayerBefore(std::int32_t i) const {
    const auto* seat = SeatAt(i);
    return seat != nullptr ? seat->totalscoreBefore() : 0;
}
std::int32_t GameController::GetRoundScoreOfPlayer(std::int32_t i) const {
    const auto* seat = SeatAt(i);
    return seat != nullptr ? seat->score() : 0;
}

ISeatDisplay* GameController::GetSeatDisplay(std::int32_t sitPosition) const {
    return sitPosition >= 0 && static_cast<std::size_t>(sitPosition) < maxSeats
               ? _seatDisplays[static_cast<std::size_t>(sitPosition)]
               : nullptr;
}

void GameController::SetSeatDisplay(std::int32_t sitPosition, Dominoes::UI::PlayerProfileController* panel) {
    if (sitPosition >= 0 && static_cast<std::size_t>(sitPosition) < maxSeats) {
        _seatDisplays[static_cast<std::size_t>(sitPosition)] = panel;
    }
}

void GameController::SetPlayerPos(std::int32_t index, Engine2D::Transform* anchor) {
    if (index >= 0 && static_cast<std::size_t>(index) < maxSeats) {
        _playerPos[static_cast<std::size_t>(index)] = anchor;
    }
}

const Engine2D::Transform* GameController::playerPos(std::int32_t index) const {
    return index >= 0 && static_cast<std::size_t>(index) < maxSeats
               ? _playerPos[static_cast<std::size_t>(index)]
               : nullptr;
}

void GameController::OnBackClicked() {
    BUTTON_CLICK();
    if (_endGame || _endRound) {
        return;
    }
    Progress()->IncreaseUserGameLose(1);
    TransitionUtils::openScene(Configs::SCENE_MENU);
}

void GameController::OnPauseClicked() {
    BUTTON_CLICK();
    Dialogs().ShowPauseDialog(*this);
}

void GameController::OnDestroy() {
    // On a scene unload or shutdown the progress object may already be gone, or shut down and unreachable.
    DataManager* progress = _progressLife.expired() ? nullptr : Progress();
    if (progress != nullptr) {
        progress->FlushUserData();
    }
    TrackPlay(Track::PlayResult::play_quit);
}
