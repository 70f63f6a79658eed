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
    static constexpr float NOTICE_SECONDS = 3.0F;
    static constexpr float END_DIALOG_DELAY = 4.0F;
    static constexpr float RESULT_DIALOG_DELAY = 2.0F;

    // Scene start: music, mode, camera, seats, roles, the first game and the visit time.
    void StartScene();
    void NewGame();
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

    std::int32_t GetHandScoreOfPlayer(std::int32_t i) const;
    std::int32_t GetTotalScoreOfPlayer(std::int32_t i) const;
    std::int32_t GetTotalScoreOfPlayerBefore(std::int32_t i) const;
    std::int32_t GetRoundScoreOfPlayer(std::int32_t i) const;

    void OnBackClicked();
    void OnPauseClicked();
    void OnNewGame() { NewGame(); }
    void OnTryAgain() { NewGame(); }

    Dominoes::Rules::GameMode GetMode() const override { return mode; }
    std::span<PlayerController* const> GetPlayers() const override { return players; }
    // No seat has the turn from the end of a hand, blocked or not, until the next hand starts.
    std::int32_t GetCurrentIndex() const override { return _handOver ? -1 : currentIndex; }
    const PlayerController* GetMe() const override { return me; }
    ISeatDisplay* GetSeatDisplay(std::int32_t sitPosition) const override;
    const Engine2D::Transform* GetPlayerPos(std::int32_t index) const override;
    bool IsGameEnded() const override { return endGame; }
    Engine2D::Transform* GetLuckyBoardTransform() const override { return luckyBoardTransform; }

    // The match setup: the shared one unless a table is given its own.
    MatchInfo& Info() const;
    std::int32_t RoundCount() const { return records ? records->roundCount : 0; }
    // A routine of the end of a hand or game is under way.
    bool IsEndingRoutineRunning() const;

    TileController* tile = nullptr;
    HistoryController* history = nullptr;
    PlayerController* humanPlayer1 = nullptr;
    PlayerController* blockingAI1 = nullptr;
    PlayerController* blockingAI2 = nullptr;
    PlayerController* blockingAI3 = nullptr;
    std::vector<PlayerController*> players;
    PlayerController* me = nullptr;
    std::int32_t currentIndex = 0;
    PlayerController* winner = nullptr;
    std::int32_t timePoint = 0;
    GameConfigs::GameMode mode = GameConfigs::GameMode::Block;
    bool endGame = false;
    bool endRound = false;
    bool newGame = true;
    Engine2D::Canvas* canvas = nullptr;
    Dominoes::UI::PlayerProfileController* bottomPlayerController = nullptr;
    Dominoes::UI::PlayerProfileController* rightPlayerController = nullptr;
    Dominoes::UI::PlayerProfileController* topPlayerController = nullptr;
    Dominoes::UI::PlayerProfileController* leftPlayerController = nullptr;
    FullscreenSprite* background = nullptr;
    Engine2D::Camera* mainCamera = nullptr;
    std::array<Engine2D::Transform*, 4> playerPos{};
    Engine2D::Transform* luckyBoardTransform = nullptr;
    std::optional<MatchRecords> records;
    TopBarLabels topBar;

    // What the table is wired to; each falls back to the shared one when left unset.
    IMatchDialogs* dialogs = nullptr;
    Dominoes::MultiAdsController* ads = nullptr;
    DataManager* dataManager = nullptr;
    MatchInfo* matchInfo = nullptr;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    DataManager* Progress() const;
    IMatchDialogs& Dialogs();
    static void TrackPlay(Track::PlayResult result);
    void SeatPlayers();
    void PrepareHand();
    void ResetCamera();
    void ScoreByCurrentPlay(PlayerController& player);
    void ScoreBlockedHand();
    void ShowNotice(const std::string& key, float seconds) const;
    void EndEveryTurn();
    void AfterBoardCleared(float delay, std::function<void()> then);
    std::int32_t IndexOf(const PlayerController& player) const;
    const PlayerController* SeatAt(std::int32_t i) const;
    Engine2D::Routine DominoRoutine();
    Engine2D::Routine BlockedRoutine();

    ContinuingMatchDialogs _continuing;
    Engine2D::RoutineHandle _ending;
    bool _handOver = false;
    std::weak_ptr<const void> _progressLife;
};
