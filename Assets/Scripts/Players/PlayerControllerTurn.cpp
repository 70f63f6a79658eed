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
constexpr std::array<float, 2> luckyRowsY{1.15F, -1.15F};
constexpr float luckySlotWidth = 1.1F;
constexpr float luckyFirstSlotX = -3.3F;
constexpr float luckyTileShrink = 1.2F;

SoundManager* Sounds() {
    return SoundManager::instance;
}

} // namespace

ISeatDisplay* PlayerController::HumanDisplay() const {
    if (gameController == nullptr || gameController->GetMe() == nullptr) {
        return nullptr;
    }
    return gameController->GetMe()->controller;
}

void PlayerController::StartTurn(bool newGameFlag, bool newRound) {
    if (controller != nullptr) {
        controller->StartTimer();
    }
    if (IsHuman()) {
        ShowPlayable();
    } else {
        TurnGray(false);
    }
    if (newGameFlag) {
        newGame = true;
        auto* highest = FindMaxDoubleEnd();
        TurnGray(highest != nullptr);
        if (highest != nullptr) {
            highest->TurnGray(false);
        }
        return;
    }
    if (newRound) {
        TurnGray(false);
    }
    if (HasCardToPlay() || history == nullptr || history->GetLine().IsEmpty()) {
        return;
    }
    NoMoveOnTurn();
}

void PlayerController::NoMoveOnTurn() {
    if (gameController == nullptr) {
        return;
    }
    if (gameController->GetMode() == Dominoes::Rules::GameMode::Block) {
        gameController->PlayerIsBlocked(*this);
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
    if (!HasCardToPlay()) {
        gameController->PlayerIsBlocked(*this);
    }
}

void PlayerController::OpenLuckyBoard() {
    CreateLuckyDomino();
    if (luckyDominoControllers.empty()) {
        gameController->PlayerIsBlocked(*this);
        return;
    }
    SlideLuckyBoard(luckyBoardShownX);
    if (auto* sounds = Sounds()) {
        sounds->PlayLuckyDomino();
    }
    if (controller != nullptr) {
        controller->PauseTimer();
    }
}

void PlayerController::SlideLuckyBoard(float x) {
    if (auto* board = gameController != nullptr ? gameController->GetLuckyBoardTransform() : nullptr) {
        Engine2D::Tweens::MoveLocalX(*board, x, luckyBoardSlideSeconds);
    }
}

void PlayerController::CreateLuckyDomino() {
    if (tileController == nullptr || !tileController->IsDrawable()) {
        return;
    }
    for (const float y : luckyRowsY) {
        for (std::int32_t i = 0; i < kNumberOfCardsToDraw; ++i) {
            auto* tile = tileController->DrawLuckyDomino();
            if (tile == nullptr) {
                return;
            }
            if (auto* object = tile->GetGameObject()) {
                object->SetLayer(playerDominoLayer);
                auto& transform = object->GetTransform();
                transform.SetLocalPosition(
                    {luckySlotWidth * static_cast<float>(i) + luckyFirstSlotX, y, 0.0F});
                const float scale = defaultDominoScale / luckyTileShrink;
                transform.SetLocalScale({scale, scale, transform.LocalScale().z});
            }
            luckyDominoControllers.push_back(tile);
        }
    }
}

void PlayerController::TakeLuckyTile(DominoController* tile) {
    if (auto* sounds = Sounds()) {
        sounds->PlaySoundGetDomino();
    }
    tile->SetObserveByAll(true);
    tile->ownership = DominoController::GameRole::Player1;
    if (auto* object = tile->GetGameObject()) {
        object->SetLayer(playerDominoLayer);
        object->GetTransform().SetParent(tileController != nullptr ? tileController->dominoPlayer : nullptr);
    }
    dominoControllers.push_back(tile);
    std::erase(luckyDominoControllers, tile);
    AddDomino();
}

void PlayerController::LuckyBoardDominoOnClick(DominoController* clickedDomino) {
    if (std::find(luckyDominoControllers.begin(), luckyDominoControllers.end(), clickedDomino) ==
        luckyDominoControllers.end()) {
        return;
    }
    TakeLuckyTile(clickedDomino);
    if (HasCardToPlay()) {
        if (controller != nullptr) {
            controller->ResumeTimer();
        }
        SlideLuckyBoard(luckyBoardHiddenX);
        RemoveLuckyDomino();
        return;
    }
    clickedDomino->TurnGray(true);
    if (luckyDominoControllers.empty()) {
        SlideLuckyBoard(luckyBoardHiddenX);
        if (controller != nullptr) {
            controller->ResumeTimer();
        }
        if (gameController != nullptr) {
            gameController->PlayerIsBlocked(*this);
        }
    }
}

void PlayerController::RemoveLuckyDomino() {
    if (tileController != nullptr) {
        for (const auto* tile : luckyDominoControllers) {
            tileController->ReturnToStock(*tile);
        }
    }
    if (tileController != nullptr && tileController->luckyDominos != nullptr) {
        tileController->RemoveAllLuckyDomino();
    } else {
        // Without a board object the tiles hang nowhere that the stock would clear.
        for (auto* tile : luckyDominoControllers) {
            if (auto* object = tile->GetGameObject()) {
                object->Graph().Destroy(object);
            }
        }
    }
    luckyDominoControllers.clear();
}

void PlayerController::AutoPlay() {
    if (gameController != nullptr && gameController->IsGameEnded()) {
        return;
    }
    chosenDomino = nullptr;
    chosenPlace = nullptr;
    isAutoPlay = true;
    if (newGame) {
        chosenDomino = FindMaxDoubleEnd();
        if (chosenDomino == nullptr && !dominoControllers.empty()) {
            chosenDomino = dominoControllers.front();
        }
        newGame = false;
    } else {
        for (auto* tile : dominoControllers) {
            if (const auto places = ListOfValidPlaces(tile)) {
                chosenDomino = tile;
                chosenPlace = places->front();
                break;
            }
        }
    }
    if (chosenPlace == nullptr && history != nullptr && !history->horizontalDominoes.empty() &&
        !history->verticalDominoes.empty()) {
        if (gameController != nullptr) {
            gameController->PlayerIsBlocked(*this);
        }
        Engine2D::Log::Info("AutoPlay(): Im BLOCKED. FIX ME!");
        return;
    }
    PlayChosen();
}

void PlayerController::PlayChosen() {
    if (history == nullptr) {
        return;
    }
    if (chosenDomino == nullptr && !dominoControllers.empty()) {
        chosenDomino = dominoControllers.front();
    }
    const bool opening = history->GetLine().IsEmpty();
    if (chosenDomino == nullptr || (chosenPlace == nullptr && !opening)) {
        // No place on a line in play: the released tile only goes back to the hand.
        Rearrange();
        return;
    }
    PlaceDomino(*chosenDomino, chosenPlace, *history);
    readytoplay = true;
    PlayerPlayDomino();
    readytoplay = false;
}
