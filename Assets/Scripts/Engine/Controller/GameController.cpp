// The flow of a match: seating, games, hands, turns, plays, passes and the timed ends.
#include "Engine/Controller/GameController.h"

#include "Data/Configs.h"
#include "Data/DataManager.h"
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
#include "UI/PlayerProfileController.h"
#include "UI/SoundManager.h"
#include "UI/TransitionUtils.h"
#include "UI/Widgets/FullscreenSprite.h"

#include <algorithm>
#include <exception>
#include <memory>

namespace {

constexpr std::int32_t defaultDrawingLayer = 0;
constexpr std::int32_t maxSeats = 4;
constexpr float firstRoundNoticeSeconds = 3.0F;
constexpr float outcomeNoticeSeconds = 2.0F;
constexpr float clearingStart = 1.0F;
constexpr float clearingStep = 0.06F;
constexpr float clearingSlideSeconds = 0.5F;
constexpr float clearedX = 30.0F;
constexpr float dialogAfterAd = 1.0F;

SoundManager* Sounds() {
    return SoundManager::instance;
}

} // namespace

void GameController::Start() {
    StartScene();
}

MatchInfo& GameController::Info() const {
    if (matchInfo != nullptr) {
        return *matchInfo;
    }
    return Progress()->matchInfo;
}

DataManager* GameController::Progress() const {
    return dataManager != nullptr ? dataManager : DataManager::Instance();
}

IMatchDialogs& GameController::Dialogs() {
    return dialogs != nullptr ? *dialogs : _continuing;
}

void GameController::TrackPlay(Track::PlayResult result) {
    Dominoes::FirebaseAnalyticsAgent::instance().TrackPlay(Track::Category::scene_game, result);
}

void GameController::ShowNotice(const std::string& key, float seconds) const {
    if (bottomPlayerController != nullptr) {
        bottomPlayerController->ShowNotification(key, seconds, {});
    }
}

// 1. Scene start.
void GameController::StartScene() {
    if (auto* sounds = Sounds()) {
        sounds->SetBackgroundClip(Engine2D::AudioClip::Load("Sound/MusicBG2"));
    }
    _progressLife = Progress()->LifeToken();
    mode = Info().mode;
    if (history != nullptr) {
        history->SetMode(mode);
    }
    ResetCamera();
    records.emplace(mode);
    records->SetTopBar(topBar);
    SeatPlayers();
    NewGame();
    records->SaveTime();
    timePoint = records->timePoint;
}

// Steps 2 to 4: the seats of the setup, who plays, and where each sits.
void GameController::SeatPlayers() {
    const std::array<PlayerController*, maxSeats> candidates{humanPlayer1, blockingAI1, blockingAI2,
                                                             blockingAI3};
    const auto wanted = std::clamp(Info().numPlayer, 0, maxSeats);
    players.clear();
    for (std::int32_t i = 0; i < wanted; ++i) {
        auto* seat = candidates[static_cast<std::size_t>(i)];
        if (seat == nullptr) {
            Engine2D::Log::Warning("GameController: the table has no seat " + std::to_string(i));
            break;
        }
        seat->gameController = this;
        seat->tileController = tile;
        seat->history = history;
        seat->positionIndex = i;
        if (auto* object = seat->GetGameObject()) {
            object->SetActive(true);
        }
        seat->SetGameRole(PlayerController::GameRole::InLobby);
        players.push_back(seat);
    }
    Reset();
    ResetHand();
    const auto ready =
        std::min<std::int32_t>(Info().numReadyPlayer, static_cast<std::int32_t>(players.size()));
    for (std::int32_t i = 0; i < ready; ++i) {
        players[static_cast<std::size_t>(i)]->SetGameRole(PlayerController::GameRole::Spectator);
    }
    for (auto* seat : players) {
        seat->SpectatorBecomesActive();
    }
    me = players.empty() ? nullptr : players.front();
    const auto active = std::min<std::int32_t>(NumActivePlayer(), static_cast<std::int32_t>(players.size()));
    for (std::int32_t i = 0; i < active; ++i) {
        players[static_cast<std::size_t>(i)]->SetupSitPosition();
    }
    if (players.size() >= 2) {
        records->BindSeats(&players[0]->totalscore, &players[1]->totalscore);
    }
}

// 2.
void GameController::NewGame() {
    if (players.empty() || NumActivePlayer() == 0) {
        Engine2D::Log::Warning("GameController: no seat is ready to play");
        return;
    }
    TrackPlay(Track::PlayResult::play_start_match);
    auto& info = Info();
    if (info.state == 0) {
        Prefs::Increase(Prefs::user_chip, -info.betValue);
    }
    if (info.state == 0 || EndingGame()) {
        records->ResetTotalScore();
        records->ResetRoundCount();
        records->UpdateTopBar();
    }
    records->GetTotalScore();
    records->GetRoundCount();
    records->UpdateTopBar();
    records->ResetReRountCount();
    for (auto* seat : players) {
        seat->totalscoreBefore = seat->totalscore;
    }
    PrepareHand();
    newGame = true;
    DistributeTile();
    StartHand(FindStartHandPlayer());
    if (records->roundCount == 0) {
        ShowNotice("notify_first_round", firstRoundNoticeSeconds);
    }
}

void GameController::PrepareHand() {
    Engine2D::Component::StopRoutine(_ending);
    _ending = {};
    Reset();
    ResetHand();
    if (tile != nullptr) {
        tile->Shuffle();
    }
}

// 3.
void GameController::NewRound() {
    if (players.empty() || winner == nullptr) {
        return;
    }
    TrackPlay(Track::PlayResult::play_start_round);
    for (auto* seat : players) {
        seat->SpectatorBecomesActive();
    }
    PrepareHand();
    DistributeTile();
    newGame = false;
    StartHand(winner);
    for (auto* seat : players) {
        seat->totalscoreBefore = seat->totalscore;
    }
}

void GameController::ResetCamera() {
    if (mainCamera != nullptr) {
        mainCamera->SetOrthographicSize(GameConfigs::BEGIN_CAM_SIZE);
    }
    if (background != nullptr) {
        background->UpdateBackground(GameConfigs::BEGIN_CAM_SIZE);
    }
}

void GameController::Reset() {
    for (auto* seat : players) {
        seat->Reset();
    }
    ResetCamera();
}

void GameController::ResetHand() {
    ResetCamera();
    endGame = false;
    endRound = false;
    if (tile != nullptr) {
        tile->ResetHand();
    }
    if (history != nullptr) {
        history->ResetHand();
    }
    for (auto* seat : players) {
        seat->ResetHand();
    }
}

void GameController::DistributeTile() {
    for (auto* seat : players) {
        if (seat->IsActive()) {
            seat->AddDomino();
        }
    }
}

// 4.
PlayerController* GameController::FindStartHandPlayer() const {
    if (players.empty()) {
        return nullptr;
    }
    PlayerController* candidate = players.front();
    auto best = candidate->FindMaxDoubleEndValue();
    for (auto* seat : players) {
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
    endGame = false;
    endRound = false;
    _handOver = false;
    currentIndex = IndexOf(*player);
    player->StartTurn(newGame, true);
    newGame = false;
}

// 5.
void GameController::StartTurn(std::int32_t lastPlayerIndex) {
    if (endGame || NumActivePlayer() == 0) {
        return;
    }
    const auto n = static_cast<std::int32_t>(players.size());
    auto i = lastPlayerIndex + 1;
    while (!players[static_cast<std::size_t>(((i % n) + n) % n)]->IsActive()) {
        ++i;
    }
    currentIndex = ((i % n) + n) % n;
    players[static_cast<std::size_t>(currentIndex)]->StartTurn(false, false);
}

std::int32_t GameController::IndexOf(const PlayerController& player) const {
    const auto found = std::find(players.begin(), players.end(), &player);
    return found == players.end() ? -1 : static_cast<std::int32_t>(found - players.begin());
}

// 6.
void GameController::PlayerPlayDomino(PlayerController& player, DominoController* chosenDomino,
                                      DominoController* chosenPlaceDomino) {
    const auto index = IndexOf(player);
    if (chosenDomino == nullptr || index < 0 || !player.IsActive() || endGame || endRound) {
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
    currentIndex = index;
    player.SetIsBlocked(false);
    chosenDomino->TurnGray(false);
    try {
        history->Add(chosenDomino, chosenPlaceDomino, true);
    } catch (const std::exception& failure) {
        // The seat has already let go of the tile: hand it back rather than lose it from the set.
        Engine2D::Log::Error(std::string("GameController: refused play: ") + failure.what());
        player.dominoControllers.push_back(chosenDomino);
        player.Rearrange();
        return;
    }
    chosenDomino->ownership = DominoController::GameRole::History;
    if (mode == GameConfigs::GameMode::AllFives) {
        ScoreByCurrentPlay(player);
    }
    CheckEndGame(player);
}

void GameController::ScoreByCurrentPlay(PlayerController& player) {
    const auto points = Dominoes::Rules::PointsOfCount(Dominoes::Rules::AllFivesCount(history->GetLine()));
    if (points > 0) {
        player.AddScore(points);
        if (&player == me) {
            if (auto* sounds = Sounds()) {
                sounds->PlaySumAllFives();
            }
        }
    }
}

void GameController::CheckEndGame(PlayerController& player) {
    if (EndingGame()) {
        ShowResultDialog(RESULT_DIALOG_DELAY);
    } else if (EndingHand(player)) {
        _ending = StartRoutine(DominoRoutine());
    } else {
        player.EndTurn();
        StartTurn(currentIndex);
    }
}

bool GameController::EndingGame() {
    std::vector<std::int32_t> totals;
    for (const auto* seat : players) {
        totals.push_back(seat->totalscore);
    }
    if (const auto first = Dominoes::Rules::GameWinner(totals, Info().winScore)) {
        endGame = true;
        winner = players[static_cast<std::size_t>(*first)];
        EndEveryTurn();
    }
    return endGame;
}

bool GameController::EndingHand(PlayerController& player) {
    if (!player.dominoControllers.empty()) {
        return false;
    }
    std::int32_t pips = 0;
    for (const auto* seat : players) {
        pips += seat->GetHandScore();
    }
    player.UpdateScore_vs2(pips);
    winner = &player;
    endRound = true;
    EndEveryTurn();
    return true;
}

void GameController::EndEveryTurn() {
    // A blocked hand leaves endRound clear, yet its hands are shown un-greyed while the board clears:
    // without this the last seat on turn could still play or pass into the finished hand.
    _handOver = true;
    for (auto* seat : players) {
        seat->EndTurn();
    }
}

// 7.
void GameController::PlayerIsBlocked(PlayerController& player) {
    if (IndexOf(player) < 0 || endGame || endRound || _handOver || IsEndingRoutineRunning()) {
        return;
    }
    player.SetIsBlocked(true);
    if (isAllBlocked()) {
        EndEveryTurn();
        _ending = StartRoutine(BlockedRoutine());
        return;
    }
    ShowNotice(&player == me ? "notify_user_no_move_and_no_domino" : "notify_bot_no_domino", NOTICE_SECONDS);
    player.EndTurn();
    StartTurn(currentIndex);
}

bool GameController::isAllBlocked() const {
    return std::all_of(players.begin(), players.end(),
                       [](const PlayerController* seat) { return !seat->IsActive() || seat->IsBlocked(); });
}

std::int32_t GameController::NumActivePlayer() const {
    return static_cast<std::int32_t>(std::count_if(
        players.begin(), players.end(), [](const PlayerController* seat) { return seat->IsActive(); }));
}

bool GameController::IsEndingRoutineRunning() const {
    const auto* object = GetGameObject();
    return object != nullptr && _ending.Valid() && object->Graph().GetScheduler().IsRunning(_ending);
}

// 8.
Engine2D::Routine GameController::DominoRoutine() {
    ShowNotice(winner == me ? "notify_user_win" : "notify_user_lose", outcomeNoticeSeconds);
    co_await Engine2D::WaitForSeconds(3.0);
    ShowNotice("notify_winner_score", NOTICE_SECONDS);
    co_await Engine2D::WaitForSeconds(4.0);
    ShowEndingHandDialog(END_DIALOG_DELAY);
}

Engine2D::Routine GameController::BlockedRoutine() {
    ShowNotice("notify_lowest_dot_win", NOTICE_SECONDS);
    co_await Engine2D::WaitForSeconds(4.0);
    ShowNotice("notify_winner_score", NOTICE_SECONDS);
    co_await Engine2D::WaitForSeconds(4.0);
    ScoreBlockedHand();
    ShowEndingHandDialog(END_DIALOG_DELAY);
}

void GameController::ScoreBlockedHand() {
    std::vector<std::int32_t> pips;
    std::vector<bool> inGame;
    for (const auto* seat : players) {
        pips.push_back(seat->GetHandScore());
        inGame.push_back(seat->IsActive());
    }
    // std::vector<bool> is no contiguous range of bools.
    const std::unique_ptr<bool[]> flags(new bool[inGame.size()]);
    std::copy(inGame.begin(), inGame.end(), flags.get());
    const auto result =
        Dominoes::Rules::BlockedHandResult(pips, std::span<const bool>(flags.get(), inGame.size()));
    if (result) {
        winner = players[static_cast<std::size_t>(result->winner)];
        winner->UpdateScore_vs2(result->totalPips);
    }
}

void GameController::ShowEndingHandDialog(float delay) {
    records->roundCount += 1;
    records->SaveTotalScore();
    records->SaveRoundCount();
    AfterBoardCleared(delay, [this] {
        auto* front = ads != nullptr ? ads : Dominoes::MultiAdsController::GetInstance();
        front->ShowInterstitial(Track::Category::scene_game, [this,
                                                              weak = std::weak_ptr<const void>(LifeToken())] {
            if (!weak.expired()) {
                Invoke("ShowEndRoundDialog", dialogAfterAd, [this] { Dialogs().ShowEndRoundDialog(*this); });
            }
        });
    });
}

// 9.
void GameController::ShowResultDialog(float delay) {
    AfterBoardCleared(delay, [this] { Dialogs().ShowResultDialog(*this); });
}

void GameController::AfterBoardCleared(float delay, std::function<void()> then) {
    const auto cleared = AnimationEndingRound();
    Invoke("AfterBoardCleared", cleared + delay, std::move(then));
}

float GameController::AnimationEndingRound() {
    float d = clearingStart;
    const auto slide = [&d](DominoController* laid) {
        if (auto* transform = laid->GetTransform()) {
            Engine2D::Tweens::MoveLocalX(*transform, clearedX, clearingSlideSeconds)
                ->SetDelay(d)
                .SetEase(Engine2D::Ease::OutSine);
        }
        d += clearingStep;
    };
    std::for_each(history->horizontalDominoes.begin(), history->horizontalDominoes.end(), slide);
    std::for_each(history->verticalDominoes.begin(), history->verticalDominoes.end(), slide);
    for (auto* seat : players) {
        if (seat->IsActive()) {
            seat->TurnGray(false);
            seat->ShowHand(d);
        }
    }
    return d;
}

const PlayerController* GameController::SeatAt(std::int32_t i) const {
    return i >= 0 && i < static_cast<std::int32_t>(players.size()) ? players[static_cast<std::size_t>(i)]
                                                                   : nullptr;
}

std::int32_t GameController::GetHandScoreOfPlayer(std::int32_t i) const {
    const auto* seat = SeatAt(i);
    return seat != nullptr ? seat->GetHandScore() : 0;
}
std::int32_t GameController::GetTotalScoreOfPlayer(std::int32_t i) const {
    const auto* seat = SeatAt(i);
    return seat != nullptr ? seat->totalscore : 0;
}
std::int32_t GameController::GetTotalScoreOfPlayerBefore(std::int32_t i) const {
    const auto* seat = SeatAt(i);
    return seat != nullptr ? seat->totalscoreBefore : 0;
}
std::int32_t GameController::GetRoundScoreOfPlayer(std::int32_t i) const {
    const auto* seat = SeatAt(i);
    return seat != nullptr ? seat->score : 0;
}

ISeatDisplay* GameController::GetSeatDisplay(std::int32_t sitPosition) const {
    switch (sitPosition) {
    case 0:
        return bottomPlayerController;
    case 1:
        return rightPlayerController;
    case 2:
        return topPlayerController;
    case 3:
        return leftPlayerController;
    default:
        return nullptr;
    }
}

const Engine2D::Transform* GameController::GetPlayerPos(std::int32_t index) const {
    return index >= 0 && index < maxSeats ? playerPos[static_cast<std::size_t>(index)] : nullptr;
}

// 10.
void GameController::OnBackClicked() {
    Engine2D::Log::Info("OnBackClicked");
    if (auto* sounds = Sounds()) {
        sounds->PlaySoundClick();
    }
    if (endGame || endRound) {
        return;
    }
    Progress()->IncreaseUserGameLose(1);
    TransitionUtils::openScene(Configs::SCENE_MENU);
}

void GameController::OnPauseClicked() {
    Engine2D::Log::Info("OnPauseClicked");
    if (auto* sounds = Sounds()) {
        sounds->PlaySoundClick();
    }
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
