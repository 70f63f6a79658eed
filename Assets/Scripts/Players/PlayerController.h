// One seat at the table: its hand, where it sits, its scores and stake, where its tiles may go and how a
// chosen tile is turned and handed to the match controller.
#pragma once

#include "Data/PlayerProfile.h"
#include "Engine/Controller/DominoController.h"
#include "Engine/Rules/Hand.h"
#include "Engine2D/Component.h"
#include "Engine2D/Vector3.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class DataManager;
class HistoryController;
class IGameController;
class ISeatDisplay;
class TileController;

class PlayerController : public Engine2D::Component {
public:
    enum class GameRole : std::int32_t {
        InLobby = 0,
        Spectator = 1,
        InGame = 2
    };
    enum class SitPosition : std::int32_t {
        Bottom = 0,
        Right = 1,
        Top = 2,
        Left = 3
    };
    // The end tiles a hand tile can join, repeats included; none (not an empty list) when there is none.
    using Places = std::optional<std::vector<DominoController*>>;

    static constexpr std::int32_t kNumberOfCardsToDraw = 7;

    PlayerController();

    void SetGameRole(GameRole r);
    GameRole GetGameRole() const { return role; }
    bool IsActive() const { return role == GameRole::InGame; }
    bool IsSpectator() const { return role == GameRole::Spectator; }
    void SpectatorBecomesActive();
    bool IsBot() const { return ownerBotId != -1; }
    bool IsMyTurn() const;
    std::int32_t GetPositionIndex() const;
    std::int32_t GetSitIndex() const;
    SitPosition GetSitPosition() const;
    void SetupSitPosition();
    void SetBuyIn(std::int32_t value) { buyIn = value; }
    std::int32_t GetBuyIn() const { return buyIn; }

    Places ListOfValidPlaces(const DominoController* playingDomino) const;
    bool HasCardToPlay() const;
    DominoController* FindMaxDoubleEnd() const;
    std::int32_t FindMaxDoubleEndValue() const;
    std::int32_t GetHandScore() const;
    void TurnGray(bool enable);
    void ShowPlayable();
    // Reveals the hand at the end of a hand, after `delay` seconds, and sends it off the table.
    void ShowHand(float delay);

    // The turn cycle (PlayerControllerTurn.cpp): the match controller calls StartTurn on one seat at a
    // time; the opening seat of a hand gets `newRound`, the opening seat of a game `newGame` as well.
    virtual void StartTurn(bool newGame, bool newRound);
    void CreateLuckyDomino();
    // A touch on a tile of the draw board; any other tile is ignored.
    void LuckyBoardDominoOnClick(DominoController* clickedDomino);
    void RemoveLuckyDomino();
    void AutoPlay();

    virtual void AddDomino();
    virtual void EndTurn();
    virtual void DrawDomino();
    void ResetHand();
    void Reset();
    // Lays out the hand; the layout itself comes with the human's hand input (`layoutHand`).
    void Rearrange();

    void PlayerPlayDomino();
    bool PlayDominoOnLeftMost(DominoController* clickedDomino);
    bool PlayDominoOnRightMost(DominoController* clickedDomino);
    bool PlayDominoOnUpMost(DominoController* clickedDomino);
    bool PlayDominoOnDownMost(DominoController* clickedDomino);
    // Turns `chosenDomino` to fit `chosenPlace` of `history` (null: the opening tile) without playing it.
    static void PlaceDomino(DominoController& chosenDomino, const DominoController* chosenPlace,
                            const HistoryController& history);

    void AddScore(std::int32_t addedScore);
    void UpdateScore_vs2(std::int32_t totalScore);
    void ChangeCoin(std::int32_t delta);
    void UpdateTextCoin(std::int32_t value);

    bool IsBlocked() const { return blocked; }
    // Another seat's block is announced on its own panel; the human's, and a cleared block, are not.
    void SetIsBlocked(bool value);

    std::int32_t positionIndex = 0;
    std::int32_t buyIn = 0;
    GameRole role = GameRole::InLobby;
    SitPosition sitPosition = SitPosition::Bottom;
    IGameController* gameController = nullptr;
    TileController* tileController = nullptr;
    HistoryController* history = nullptr;
    std::vector<DominoController*> dominoControllers;
    std::vector<DominoController*> luckyDominoControllers;
    DominoController* chosenDomino = nullptr;
    DominoController* chosenPlace = nullptr;
    bool readytoplay = false;
    Engine2D::Vector3 startPosition{0.0F, 0.0F, 0.0F};
    float defaultDominoScale = 2.0F;
    bool isFirstDeal = true;
    bool blocked = false;
    std::int32_t score = 0;
    std::int32_t totalscore = 0;
    std::int32_t totalscoreBefore = 0;
    DominoController* currentHighligtCandidate = nullptr;
    PlayerProfile profile;
    ISeatDisplay* controller = nullptr;
    bool isLeaveRoom = false;
    bool isAutoPlay = false;
    std::int32_t coin = 0;
    std::int32_t ownerBotId = -1;
    bool newGame = false;

    // The progress the human's coins go to; the shared one when not set.
    DataManager* dataManager = nullptr;
    // Where the hand is laid out on screen, and where the seat's sounds play.
    std::function<void(PlayerController&)> layoutHand;
    std::function<void()> onTakeTile;
    std::function<void()> onAllFivesScored;

protected:
    bool IsHuman() const;
    ISeatDisplay* HumanDisplay() const;

private:
    void NoMoveOnTurn();
    void OpenLuckyBoard();
    void SlideLuckyBoard(float x);
    void TakeLuckyTile(DominoController* tile);
    void PlayChosen();
    bool PlayDominoOn(DominoController* clickedDomino, Dominoes::Rules::PositionInHistory end);
    void TakeIntoHand(DominoController* tile);
    void ShowScores();
    Dominoes::Rules::Hand HandTiles() const;
    DataManager* Progress() const;
};
