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
class MatchRecords;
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
    GameRole GetGameRole() const { return _role; }
    bool IsActive() const { return _role == GameRole::InGame; }
    bool IsSpectator() const { return _role == GameRole::Spectator; }
    void SpectatorBecomesActive();
    bool IsBot() const { return _ownerBotId != -1; }
    bool IsMyTurn() const;
    std::int32_t GetPositionIndex() const;
    std::int32_t GetSitIndex() const;
    SitPosition GetSitPosition() const;
    void SetupSitPosition();
    void SetBuyIn(std::int32_t value) { _buyIn = value; }
    std::int32_t GetBuyIn() const { return _buyIn; }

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
    // Takes an open board away without returning its tiles to a stock dealt afresh.
    void CloseLuckyBoard();
    void AutoPlay();

    virtual void AddDomino();
    virtual void EndTurn();
    virtual void DrawDomino();
    void ResetHand();
    void Reset();
    // Lays out the hand (see SetLayoutHand) and tells the hand-changed hooks.
    void Rearrange();

    void PlayerPlayDomino();
    // Plays the chosen tile as the opening tile of the hand, turned by the opening rule.
    void PlayOpeningTile();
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

    bool IsBlocked() const { return _blocked; }
    // Another seat's block is announced on its own panel; the human's, and a cleared block, are not.
    void SetIsBlocked(bool value);

    // The seat's points, kept by the match's records (0 without a match).
    std::int32_t score() const;
    std::int32_t totalscore() const;
    std::int32_t totalscoreBefore() const;

    // The hand, in the order its tiles were dealt or drawn; the order changes only by removal.
    const std::vector<DominoController*>& dominoControllers() const { return _dominoControllers; }
    // A tile taken into the hand besides the deal (a draw, a pick, a refused play handed back): it goes to
    // the hand's layer and the end of the hand, and the next AddDomino deals no more.
    void TakeIntoHand(DominoController* tile);
    // A refused play: the tile is back in the hand and the hand laid out again.
    void ReturnToHand(DominoController* tile);
    // A tile the seat is about to hand to the match leaves its hand.
    void LetGo(DominoController* tile) { std::erase(_dominoControllers, tile); }
    const std::vector<DominoController*>& luckyDominoControllers() const { return _luckyDominoControllers; }

    std::int32_t positionIndex() const { return _positionIndex; }
    void SetPositionIndex(std::int32_t index) { _positionIndex = index; }
    SitPosition sitPosition() const { return _sitPosition; }
    // Where the hand lies: SetupSitPosition takes both from the table's anchors; a hand shown without a
    // table is placed directly.
    void SetSitPosition(SitPosition position, Engine2D::Vector3 startPosition) {
        _sitPosition = position;
        _startPosition = startPosition;
    }
    IGameController* gameController() const { return _gameController; }
    void SetGameController(IGameController* game) { _gameController = game; }
    TileController* tileController() const { return _tileController; }
    void SetTileController(TileController* tiles) { _tileController = tiles; }
    HistoryController* history() const { return _history; }
    void SetHistory(HistoryController* line) { _history = line; }
    ISeatDisplay* controller() const { return _controller; }
    // Puts the seat's points of the hand and its game total on its panel.
    void ShowScores();
    const PlayerProfile& profile() const { return _profile; }
    void SetProfileName(std::string name) { _profile.name = std::move(name); }
    // The progress the human's coins go to; the shared one when not set.
    void SetDataManager(DataManager* progress) { _dataManager = progress; }

    // The play in the making: the hand tile, the end tile it goes to (none for the opening tile) and
    // whether a target end has been picked.
    DominoController* chosenDomino() const { return _chosenDomino; }
    void SetChosenDomino(DominoController* tile) { _chosenDomino = tile; }
    DominoController* chosenPlace() const { return _chosenPlace; }
    void SetChosenPlace(DominoController* tile) { _chosenPlace = tile; }
    bool readytoplay() const { return _readytoplay; }
    void SetReadytoplay(bool value) { _readytoplay = value; }
    // The end tile marked as the drop target during a drag.
    DominoController* currentHighligtCandidate() const { return _currentHighligtCandidate; }
    void SetCurrentHighligtCandidate(DominoController* tile) { _currentHighligtCandidate = tile; }
    bool isAutoPlay() const { return _isAutoPlay; }
    void SetIsAutoPlay(bool value) { _isAutoPlay = value; }
    // The opening turn of a game: the seat must lead with its highest double.
    bool newGame() const { return _newGame; }
    void SetNewGame(bool value) { _newGame = value; }
    bool isFirstDeal() const { return _isFirstDeal; }

    // The screen anchor of the hand and the base scale of its tiles.
    Engine2D::Vector3 startPosition() const { return _startPosition; }
    float defaultDominoScale() const { return _defaultDominoScale; }

    // How the hand is laid out on screen: the human's comes with his hand input, a computer seat's face
    // down; a seat without one (the simulation) keeps its tiles where they are.
    void SetLayoutHand(std::function<void(PlayerController&)> layout) { _layoutHand = std::move(layout); }
    // Run after every change of the hand has been laid out (deal, draw, pick, play): the match trace hears
    // the deals and draws here.
    void AddHandChangedHook(std::function<void(const PlayerController&)> hook) {
        _onHandChanged.push_back(std::move(hook));
    }

protected:
    bool IsHuman() const;
    ISeatDisplay* HumanDisplay() const;
    PlayerProfile& Profile() { return _profile; }
    void SetOwnerBotId(std::int32_t id) { _ownerBotId = id; }

private:
    void NoMoveOnTurn();
    void OpenLuckyBoard();
    void SlideLuckyBoard(float x);
    // Destroys the board's tiles and forgets them.
    void DropLuckyTiles();
    void TakeLuckyTile(DominoController* tile);
    void PlayChosen();
    bool PlayDominoOn(DominoController* clickedDomino, Dominoes::Rules::PositionInHistory end);
    MatchRecords* Records() const;
    Dominoes::Rules::Hand HandTiles() const;
    DataManager* Progress() const;

    std::int32_t _positionIndex = 0;
    std::int32_t _buyIn = 0;
    GameRole _role = GameRole::InLobby;
    SitPosition _sitPosition = SitPosition::Bottom;
    IGameController* _gameController = nullptr;
    TileController* _tileController = nullptr;
    HistoryController* _history = nullptr;
    std::vector<DominoController*> _dominoControllers;
    std::vector<DominoController*> _luckyDominoControllers;
    DominoController* _chosenDomino = nullptr;
    DominoController* _chosenPlace = nullptr;
    bool _readytoplay = false;
    Engine2D::Vector3 _startPosition{0.0F, 0.0F, 0.0F};
    float _defaultDominoScale = 2.0F;
    bool _isFirstDeal = true;
    bool _blocked = false;
    DominoController* _currentHighligtCandidate = nullptr;
    PlayerProfile _profile;
    ISeatDisplay* _controller = nullptr;
    bool _isAutoPlay = false;
    std::int32_t _ownerBotId = -1;
    bool _newGame = false;
    DataManager* _dataManager = nullptr;
    std::function<void(PlayerController&)> _layoutHand;
    std::vector<std::function<void(const PlayerController&)>> _onHandChanged;
};
