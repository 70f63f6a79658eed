// The match controller of the table: builds the seats, starts games and hands, passes the turn, reacts to
// every tile laid and every seat that cannot move, and runs the timed ends of hands and games.
#pragma once

#include "Data/GameConfigs.h"
#include "Data/MatchInfo.h"
#include "Engine/Controller/ContinuingMatchDialogs.h"
#include "Engine/Controller/MatchRecords.h"
#include "Engine2D/Component.h"
#include "Engine2D/Routine.h"
#include "Monetisation/Track.h"
#include "Players/IGameController.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DataManager;
class FullscreenSprite;
class HistoryController;
class PlayerController;
class TileController;

namespace Engine2D {
class Camera;
class Canvas;
class Transform;
} // namespace Engine2D

namespace Dominoes {
class MultiAdsController;
namespace UI {
class PlayerProfileController;
}
} // namespace Dominoes

class GameController : public Engine2D::Component, public IGameController {
public:
    using SeatHook = std::function<void(const PlayerController&)>;
    using MatchHook = std::function<void()>;

    static constexpr float NOTICE_SECONDS = 3.0F;
    static constexpr float FIRST_ROUND_NOTICE_SECONDS = 3.0F;
    static constexpr float OUTCOME_NOTICE_SECONDS = 2.0F;
    // The end-of-hand routines: how long each notice stays before the next step.
    static constexpr double OUTCOME_NOTICE_WAIT = 3.0;
    static constexpr double LOWEST_DOT_NOTICE_WAIT = 4.0;
    static constexpr double WINNER_SCORE_NOTICE_WAIT = 4.0;
    static constexpr float END_DIALOG_DELAY = 4.0F;
    static constexpr float RESULT_DIALOG_DELAY = 2.0F;
    static constexpr float DIALOG_AFTER_AD = 1.0F;

    // Scales the pauses between a hand's end and its dialogs (the notices' waits, the dialogs' delays):
    // the simulation sets 0, as no one reads the notices there. The board's own clearing still plays.
    void SetPauseScale(float scale) { _pauseScale = scale; }

    // Scene start: music, mode, camera, seats, roles, the first game and the visit time.
    void StartScene();
    // Deals a new game, or a continued one; a new game takes its stake, and one the chips cannot cover
    // is played for nothing (see TakeStake).
    void NewGame();
    // A continued game has paid already; a new one needs a stake of at most the chips held.
    bool CanCoverStake() const;
    void NewRound();
    void StartHand(PlayerController* player);
    PlayerController* FindStartHandPlayer() const;
    void StartTurn(std::int32_t lastPlayerIndex);
    void PlayerPlayDomino(PlayerController& player, DominoController* chosenDomino,
                          DominoController* chosenPlaceDomino) override;
    void PlayerIsBlocked(PlayerController& player) override;
    void CheckEndGame(PlayerController& player);
    bool EndingGame();
    bool EndingHand(PlayerController& player);
    bool isAllBlocked() const;
    std::int32_t NumActivePlayer() const;
    void Reset();
    void ResetHand();
    void DistributeTile();
    void ShowEndingHandDialog(float delay);
    void ShowResultDialog(float delay);
    // Slides the line off the table and shows the hands; returns when the last tile starts moving.
    float AnimationEndingRound();

    // Seat i's pips in hand, game total, total at the start of the hand and points of this hand.
    std::int32_t GetHandScoreOfPlayer(std::int32_t i) const;
    std::int32_t GetTotalScoreOfPlayer(std::int32_t i) const;
    std::int32_t GetTotalScoreOfPlayerBefore(std::int32_t i) const;
    std::int32_t GetRoundScoreOfPlayer(std::int32_t i) const;

    void OnBackClicked();
    void OnPauseClicked();
    void OnNewGame() { NewGame(); }

    // What the seats ask of the match.
    Dominoes::Rules::GameMode mode() const override { return _mode; }
    std::span<PlayerController* const> players() const override { return _players; }
    std::int32_t currentIndex() const override { return _handOver ? -1 : _currentIndex; }
    const PlayerController* me() const override { return _me; }
    MatchRecords* records() override { return _records ? &*_records : nullptr; }
    const MatchRecords* records() const override { return _records ? &*_records : nullptr; }
    ISeatDisplay* GetSeatDisplay(std::int32_t sitPosition) const override;
    const Engine2D::Transform* playerPos(std::int32_t index) const override;
    bool endGame() const override { return _endGame; }
    std::int32_t winScore() const override { return Info().winScore; }
    Engine2D::Transform* luckyBoardTransform() const override { return _luckyBoardTransform; }

    // The state of the flow.
    PlayerController* winner() const { return _winner; }
    bool endRound() const { return _endRound; }
    bool newGame() const { return _newGame; }
    // The next hand to start opens a game: its leader must lead with the highest double.
    void SetNewGame(bool value) { _newGame = value; }
    std::int32_t roundCount() const { return _records ? _records->roundCount() : 0; }
    std::int32_t timePoint() const { return _records ? _records->timePoint() : 0; }
    // A routine of the end of a hand or game is under way.
    bool IsEndingRoutineRunning() const;
    // The match setup: the shared one unless a table is given its own.
    MatchInfo& Info() const;

    // The table's objects, given by the scene builder before the first frame.
    TileController* tile() const { return _tile; }
    void SetTile(TileController* tiles) { _tile = tiles; }
    HistoryController* history() const { return _history; }
    void SetHistory(HistoryController* line) { _history = line; }
    PlayerController* humanPlayer1() const { return _humanPlayer1; }
    void SetHumanPlayer1(PlayerController* seat) { _humanPlayer1 = seat; }
    // The computer seats, in seat order.
    PlayerController* blockingAI1() const { return _blockingAI[0]; }
    PlayerController* blockingAI2() const { return _blockingAI[1]; }
    PlayerController* blockingAI3() const { return _blockingAI[2]; }
    void SetBlockingAI1(PlayerController* seat) { _blockingAI[0] = seat; }
    void SetBlockingAI2(PlayerController* seat) { _blockingAI[1] = seat; }
    void SetBlockingAI3(PlayerController* seat) { _blockingAI[2] = seat; }
    Engine2D::Canvas* canvas() const { return _canvas; }
    void SetCanvas(Engine2D::Canvas* canvas) { _canvas = canvas; }
    // The human's panel: every notice of the match is shown there.
    Dominoes::UI::PlayerProfileController* bottomPlayerController() const { return _seatDisplays[0]; }
    Dominoes::UI::PlayerProfileController* topPlayerController() const { return _seatDisplays[2]; }
    // The panel of a sit position (Bottom, Right, Top, Left as numbered by PlayerController::SitPosition).
    void SetSeatDisplay(std::int32_t sitPosition, Dominoes::UI::PlayerProfileController* panel);
    void SetPlayerPos(std::int32_t index, Engine2D::Transform* anchor);
    FullscreenSprite* background() const { return _background; }
    void SetBackground(FullscreenSprite* backdrop) { _background = backdrop; }
    Engine2D::Camera* mainCamera() const { return _mainCamera; }
    void SetMainCamera(Engine2D::Camera* camera) { _mainCamera = camera; }
    void SetLuckyBoardTransform(Engine2D::Transform* board) { _luckyBoardTransform = board; }
    void SetTopBar(TopBarLabels labels) { _topBar = std::move(labels); }

    // What the table is wired to; each falls back to the shared one when left unset.
    void SetDialogs(IMatchDialogs* dialogs) { _dialogs = dialogs; }
    void SetAds(Dominoes::MultiAdsController* ads) { _ads = ads; }
    // The ads front the table asks for its interstitials.
    Dominoes::MultiAdsController& AdsFront() const;
    void SetDataManager(DataManager* progress) { _dataManager = progress; }
    void SetMatchInfo(MatchInfo* info) { _matchInfo = info; }

    // Heard by the match trace (the simulation, the bench signature, tests); each runs where
    // GameController.cpp says, before what it announces has any effect.
    void AddBlockedHook(SeatHook hook) { _onBlocked.push_back(std::move(hook)); }
    void AddHandEndedHook(MatchHook hook) { _onHandEnded.push_back(std::move(hook)); }
    void AddGameEndedHook(MatchHook hook) { _onGameEnded.push_back(std::move(hook)); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static constexpr std::size_t maxSeats = 4;

    DataManager* Progress() const;
    IMatchDialogs& Dialogs();
    static void TrackPlay(Track::PlayResult result);
    static void TakeStake(MatchInfo& info);
    void SeatPlayers();
    void PrepareHand();
    void ResetCamera();
    void ScoreByCurrentPlay(PlayerController& player);
    void ScoreBlockedHand();
    void ShowNotice(const std::string& key, float seconds) const;
    void EndEveryTurn();
    void AfterBoardCleared(float delay, std::function<void()> then);
    void ShowEndRoundDialogAfterAd();
    std::int32_t IndexOf(const PlayerController& player) const;
    const PlayerController* SeatAt(std::int32_t i) const;
    Engine2D::Routine DominoRoutine();
    Engine2D::Routine BlockedRoutine();

    TileController* _tile = nullptr;
    HistoryController* _history = nullptr;
    PlayerController* _humanPlayer1 = nullptr;
    std::array<PlayerController*, maxSeats - 1> _blockingAI{};
    std::vector<PlayerController*> _players;
    PlayerController* _me = nullptr;
    // The seat whose turn it is, or that laid the last tile.
    std::int32_t _currentIndex = 0;
    PlayerController* _winner = nullptr;
    GameConfigs::GameMode _mode = GameConfigs::GameMode::Block;
    bool _endGame = false;
    bool _endRound = false;
    bool _newGame = true;
    // Set from the end of a hand, blocked or not, until the next hand starts: no seat has the turn.
    bool _handOver = false;
    Engine2D::Canvas* _canvas = nullptr;
    std::array<Dominoes::UI::PlayerProfileController*, maxSeats> _seatDisplays{};
    std::array<Engine2D::Transform*, maxSeats> _playerPos{};
    FullscreenSprite* _background = nullptr;
    Engine2D::Camera* _mainCamera = nullptr;
    Engine2D::Transform* _luckyBoardTransform = nullptr;
    std::optional<MatchRecords> _records;
    TopBarLabels _topBar;

    IMatchDialogs* _dialogs = nullptr;
    Dominoes::MultiAdsController* _ads = nullptr;
    DataManager* _dataManager = nullptr;
    MatchInfo* _matchInfo = nullptr;

    std::vector<SeatHook> _onBlocked;
    std::vector<MatchHook> _onHandEnded;
    std::vector<MatchHook> _onGameEnded;

    ContinuingMatchDialogs _continuing;
    Engine2D::RoutineHandle _ending;
    float _pauseScale = 1.0F;
    std::weak_ptr<const void> _progressLife;
};
