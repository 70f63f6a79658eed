// The seat's turn cycle: what may be touched when a turn starts, the human's draw board when he has no
// move, and the automatic play a run-out turn timer starts.
#include "Engine/Controller/HistoryController.h"
#include "Engine/Controller/TileController.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/Log.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/Tweens.h"
#include "Players/IGameController.h"
#include "Players/ISeatDisplay.h"
#include "Players/PlayerController.h"
#include "UI/SoundManager.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::int32_t playerDominoLayer = 8;
constexpr float noticeSeconds = 3.0F;
constexpr float luckyBoardSlideSeconds = 1.0F;
constexpr float luckyBoardShownX = 0.0F;
constexpr float luckyBoardHiddenX = 15.0F;
// Two rows of kNumberOfCardsToDraw slots, so the board holds at most 2 * 7 = 14 tiles.
constexpr std::array<float, 2> luckyRowsY{1.15F, -1.15F};
constexpr float luckySlotWidth = 1.1F;
// Seven slots 1.1 apart run from -3.3 to 6 * 1.1 - 3.3 = 3.3, which centres each row on x = 0;
// changing the width or the slot count means moving this start too.
constexpr float luckyFirstSlotX = -3.3F;
constexpr float luckyTileShrink = 1.2F;

SoundManager* Sounds() {
    return SoundManager::instance;
}

} // namespace

ISeatDisplay* PlayerController::HumanDisplay() const {
    if (_gameController == nullptr || _gameController->me() == nullptr) {
        return nullptr;
    }
    return _gameController->me()->controller();
}

// Starts the seat's timer, sets which tiles are gray, and reaches NoMoveOnTurn only when a line is
// in play and no hand tile fits it. The opening turn of a game returns before that check, because
// it is ruled by the highest double and not by the ends of a line.
void PlayerController::StartTurn(bool newGameFlag, bool newRound) {
    if (_controller != nullptr) {
        _controller->StartTimer();
    }
    if (IsHuman()) {
        // An automatic play ended the last turn; this one is the player's, and his drags play.
        _isAutoPlay = false;
        ShowPlayable();
    } else {
        TurnGray(false);
    }
    if (newGameFlag) {
        // Stays set after this call, so that a later AutoPlay knows it has to lead with the
        // highest double.
        _newGame = true;
        auto* highest = FindMaxDoubleEnd();
        // With a double in the hand the whole hand goes gray and that one tile is lit again, so
        // the order of the two calls matters. Without a double nothing is grayed.
        TurnGray(highest != nullptr);
        if (highest != nullptr) {
            highest->TurnGray(false);
        }
        return;
    }
    if (newRound) {
        TurnGray(false);
    }
    // On an empty line there is no end to match, so a seat without valid places is not stuck and
    // must not be sent to draw.
    if (HasCardToPlay() || _history == nullptr || _history->GetLine().IsEmpty()) {
        return;
    }
    NoMoveOnTurn();
}

// Block mode has no drawing, so the seat is reported blocked at once. Otherwise the human gets the
// draw board and his turn goes on through LuckyBoardDominoOnClick, while another seat draws within
// this call.
void PlayerController::NoMoveOnTurn() {
    if (_gameController == nullptr) {
        return;
    }
    if (_gameController->mode() == Dominoes::Rules::GameMode::Block) {
        _gameController->PlayerIsBlocked(*this);
        return;
    }
    if (auto* display = HumanDisplay()) {
        display->ShowNotification(IsHuman() ? "notify_user_no_move_and_draw_domino"
                                            : "notify_bot_stuck_and_draw_domino",
                                  noticeSeconds, {});
    }
    if (IsHuman()) {
        OpenLuckyBoard();
        return;
    }
    DrawDomino();
    ShowPlayable();
    // The hand is checked again after the draw; a seat that still has no move is reported blocked.
    if (!HasCardToPlay()) {
        _gameController->PlayerIsBlocked(*this);
    }
}

// Fills the board before showing it, because an empty list afterwards is the sign that there was
// nothing to draw; the seat is then blocked and neither the slide nor the timer is touched.
void PlayerController::OpenLuckyBoard() {
    CreateLuckyDomino();
    if (_luckyDominoControllers.empty()) {
        _gameController->PlayerIsBlocked(*this);
        return;
    }
    SlideLuckyBoard(luckyBoardShownX);
    if (auto* sounds = Sounds()) {
        sounds->PlayLuckyDomino();
    }
    if (_controller != nullptr) {
        // The bar stands still while the player picks. Every way of closing the board has to
        // resume it, as LuckyBoardDominoOnClick and CloseLuckyBoard do.
        _controller->PauseTimer();
    }
}

void PlayerController::SlideLuckyBoard(float x) {
    if (auto* board = _gameController != nullptr ? _gameController->luckyBoardTransform() : nullptr) {
        Engine2D::Tweens::MoveLocalX(*board, x, luckyBoardSlideSeconds);
    }
}

// Deals the board row by row and stops at the first null draw, keeping what was already laid out:
// with 9 tiles to draw, the first row is full and the second has two. With nothing drawable the
// list stays as it was.
void PlayerController::CreateLuckyDomino() {
    if (_tileController == nullptr || !_tileController->IsDrawable()) {
        return;
    }
    for (const float y : luckyRowsY) {
        for (std::int32_t i = 0; i < kNumberOfCardsToDraw; ++i) {
            auto* tile = _tileController->DrawLuckyDomino();
            if (tile == nullptr) {
                return;
            }
            if (auto* object = tile->GetGameObject()) {
                object->SetLayer(playerDominoLayer);
                auto& transform = object->GetTransform();
                transform.SetLocalPosition(
                    {luckySlotWidth * static_cast<float>(i) + luckyFirstSlotX, y, 0.0F});
                // With the default hand scale of 2.0 a board tile is 2.0 / 1.2, about 1.67; the z
                // scale is kept.
                const float scale = _defaultDominoScale / luckyTileShrink;
                transform.SetLocalScale({scale, scale, transform.LocalScale().z});
            }
            _luckyDominoControllers.push_back(tile);
        }
    }
}

// Moves one tile from the board to the hand. It joins the hand before AddDomino runs, and it
// leaves the board's list so that RemoveLuckyDomino cannot return a held tile to the stock.
void PlayerController::TakeLuckyTile(DominoController* tile) {
    if (auto* sounds = Sounds()) {
        sounds->PlaySoundGetDomino();
    }
    tile->SetObserveByAll(true);
    tile->SetOwnership(DominoController::GameRole::Player1);
    if (auto* object = tile->GetGameObject()) {
        object->SetLayer(playerDominoLayer);
        object->GetTransform().SetParent(_tileController != nullptr ? _tileController->dominoPlayer
                                                                    : nullptr);
    }
    _dominoControllers.push_back(tile);
    std::erase(_luckyDominoControllers, tile);
    AddDomino();
}

// Each touch takes one tile. The first one that gives the hand a move closes the board and sends
// the rest back to the stock; until then the board stays open with the timer paused. If the last
// tile brings no move either, the timer resumes and the seat is reported blocked.
void PlayerController::LuckyBoardDominoOnClick(DominoController* clickedDomino) {
    if (std::find(_luckyDominoControllers.begin(), _luckyDominoControllers.end(), clickedDomino) ==
        _luckyDominoControllers.end()) {
        return;
    }
    TakeLuckyTile(clickedDomino);
    if (HasCardToPlay()) {
        if (_controller != nullptr) {
            _controller->ResumeTimer();
        }
        SlideLuckyBoard(luckyBoardHiddenX);
        RemoveLuckyDomino();
        return;
    }
    clickedDomino->TurnGray(true);
    if (_luckyDominoControllers.empty()) {
        SlideLuckyBoard(luckyBoardHiddenX);
        if (_controller != nullptr) {
            _controller->ResumeTimer();
        }
        if (_gameController != nullptr) {
            _gameController->PlayerIsBlocked(*this);
        }
    }
}

void PlayerController::RemoveLuckyDomino() {
    if (_tileController != nullptr) {
        // The tiles go back to the stock first, since DropLuckyTiles destroys them and empties the
        // list this loop reads.
        for (const auto* tile : _luckyDominoControllers) {
            _tileController->ReturnToStock(*tile);
        }
    }
    DropLuckyTiles();
}

// A hand that starts afresh while the board is open (a new game from the pause) deals the whole set again:
// the board's tiles go with the old hand, and the bar the board held runs again.
void PlayerController::CloseLuckyBoard() {
    if (_luckyDominoControllers.empty()) {
        return;
    }
    DropLuckyTiles();
    SlideLuckyBoard(luckyBoardHiddenX);
    if (_controller != nullptr) {
        _controller->ResumeTimer();
    }
}

void PlayerController::DropLuckyTiles() {
    if (_tileController != nullptr && _tileController->luckyDominos != nullptr) {
        _tileController->RemoveAllLuckyDomino();
    } else {
        // Without a board object the tiles hang nowhere that the stock would clear.
        for (auto* tile : _luckyDominoControllers) {
            if (auto* object = tile->GetGameObject()) {
                object->Graph().Destroy(object);
            }
        }
    }
    // The pointers must not outlive the destroyed tiles, and an empty list is also how
    // CloseLuckyBoard knows that no board is open.
    _luckyDominoControllers.clear();
}

// Chooses a tile and a place without the player and hands them to PlayChosen. Any half-made choice
// is dropped first, so that an earlier pick cannot leak into this play.
void PlayerController::AutoPlay() {
    if (_gameController != nullptr && _gameController->endGame()) {
        return;
    }
    _chosenDomino = nullptr;
    _chosenPlace = nullptr;
    _isAutoPlay = true;
    if (_newGame) {
        _chosenDomino = FindMaxDoubleEnd();
        // A hand without a double leads with its first tile.
        if (_chosenDomino == nullptr && !_dominoControllers.empty()) {
            _chosenDomino = _dominoControllers.front();
        }
        _newGame = false;
    } else {
        // Takes the first tile in hand order that fits, at its first place; points are not
        // weighed. Reading front() relies on ListOfValidPlaces giving none instead of an empty
        // list.
        for (auto* tile : _dominoControllers) {
            if (const auto places = ListOfValidPlaces(tile)) {
                _chosenDomino = tile;
                _chosenPlace = places->front();
                break;
            }
        }
    }
    if (_chosenPlace == nullptr && _history != nullptr && !_history->GetLine().Horizontal().empty() &&
        !_history->GetLine().Vertical().empty()) {
        if (_gameController != nullptr) {
            _gameController->PlayerIsBlocked(*this);
        }
        Engine2D::Log::Info("AutoPlay(): Im BLOCKED. FIX ME!");
        return;
    }
    PlayChosen();
}

// Plays the current choice, falling back to the first hand tile when none is chosen. A null place
// is accepted only on an empty line, where it means the opening tile.
void PlayerController::PlayChosen() {
    if (_history == nullptr) {
        return;
    }
    if (_chosenDomino == nullptr && !_dominoControllers.empty()) {
        _chosenDomino = _dominoControllers.front();
    }
    const bool opening = _history->GetLine().IsEmpty();
    if (_chosenDomino == nullptr || (_chosenPlace == nullptr && !opening)) {
        // No place on a line in play: the released tile only goes back to the hand.
        Rearrange();
        return;
    }
    PlaceDomino(*_chosenDomino, _chosenPlace, *_history);
    // Raised only for the length of the play, after the tile has been turned to fit, so that no
    // later call finds it still set.
    _readytoplay = true;
    PlayerPlayDomino();
    _readytoplay = false;
}
