// The four touch handlers of the human seat and the choice of the end a dragged tile goes to.
#include "Players/HumanHandInput.h"

#include "Engine/Controller/AllFivesEffects.h"
#include "Engine/Controller/DominoController.h"
#include "Engine/Controller/HistoryController.h"
#include "Engine/Rules/Scoring.h"
#include "Engine2D/Transform.h"
#include "Players/HandLayout.h"
#include "Players/IGameController.h"
#include "Players/ISeatDisplay.h"
#include "Players/PlayerController.h"

#include <algorithm>

void HumanHandInput::Attach(PlayerController& human) {
    seat = &human;
    human.layoutHand = [this](PlayerController& player) { HandLayout::Rearrange(player, this); };
}

void HumanHandInput::Bind(DominoController& tile) {
    tile.onClick = [this](DominoController* t) { DominoOnClick(t); };
    tile.onDrag = [this](DominoController* t) { DominoOnDrag(t); };
    tile.onMouseUp = [this](DominoController* t) { DominoOnMouseUp(t); };
    tile.onMouseDown = [this](DominoController* t) { DominoOnMouseDown(t); };
}

void HumanHandInput::Update() {
    if (seat == nullptr) {
        return;
    }
    // A press takes the tile: the board is a face-down pick, there is nothing to drag.
    for (auto* tile : seat->luckyDominoControllers) {
        if (!tile->onMouseDown) {
            tile->onMouseDown = [this](DominoController* t) {
                MarkTouched();
                seat->LuckyBoardDominoOnClick(t);
            };
        }
    }
}

void HumanHandInput::MarkTouched() const {
    if (seat != nullptr && seat->controller != nullptr) {
        seat->controller->NoteTouch();
    }
}

bool HumanHandInput::InHand(const DominoController* tile) const {
    const auto& hand = seat->dominoControllers;
    return tile != nullptr && std::find(hand.begin(), hand.end(), tile) != hand.end();
}

void HumanHandInput::DominoOnMouseDown(DominoController* clickedDomino) {
    MarkTouched();
    // A tile already on the table keeps its handlers but is no longer the hand's to move.
    if (seat == nullptr || !seat->IsMyTurn() || !InHand(clickedDomino)) {
        return;
    }
    if (seat->gameController != nullptr && seat->gameController->IsGameEnded()) {
        return;
    }
    if (seat->newGame) {
        const auto* highest = seat->FindMaxDoubleEnd();
        if (highest != nullptr && highest != clickedDomino) {
            return;
        }
        seat->newGame = false;
    }
    if (effects != nullptr) {
        effects->HidePreviews();
    }
    ShowPlaces(*clickedDomino);
    clickedDomino->isSelect = true;
    seat->chosenDomino = clickedDomino;
    seat->currentHighligtCandidate = nullptr;
}

void HumanHandInput::ShowPlaces(DominoController& clickedDomino) {
    const auto places = seat->ListOfValidPlaces(&clickedDomino);
    if (!places) {
        return;
    }
    const bool allFives = seat->gameController != nullptr &&
                          seat->gameController->GetMode() == Dominoes::Rules::GameMode::AllFives;
    const auto shown = std::min(places->size(), MAX_PREVIEWS);
    for (std::size_t i = 0; i < shown; ++i) {
        auto* end = (*places)[i];
        if (allFives && effects != nullptr && seat->history != nullptr) {
            const auto points = Dominoes::Rules::GetSumDominoeClickedAllFives(
                seat->history->GetLine(), clickedDomino.GetTile(), seat->history->IndexOf(end));
            effects->ShowPreview(i, *end, points);
        }
        end->Highlight(true, 0);
    }
}

void HumanHandInput::DominoOnDrag(DominoController* clickedDomino) {
    MarkTouched();
    if (seat->isAutoPlay) {
        clickedDomino->ReleaseUserControl([this](DominoController* tile) { OnMoveBackDone(tile); });
        seat->isAutoPlay = false;
    } else if (InHand(clickedDomino)) {
        seat->chosenPlace = FindChosenPlaceDominoOnDrag(clickedDomino);
    }
}

DominoController* HumanHandInput::FindChosenPlaceDominoOnDrag(DominoController* dragDomino) {
    if (dragDomino == nullptr) {
        return nullptr;
    }
    auto places = seat->ListOfValidPlaces(dragDomino);
    if (!places) {
        return nullptr;
    }
    const auto at = dragDomino->GetTransform()->Position();
    const auto distance = [&at](const DominoController* end) {
        return Engine2D::Vector3::Distance(end->GetTransform()->Position(), at);
    };
    auto* target = *std::min_element(places->begin(), places->end(),
                                     [&](auto* a, auto* b) { return distance(a) < distance(b); });
    if (target != seat->currentHighligtCandidate) {
        if (seat->currentHighligtCandidate != nullptr) {
            seat->currentHighligtCandidate->Highlight(true, 1);
        }
        target->Highlight(true, 0);
    }
    seat->currentHighligtCandidate = target;
    return target;
}

void HumanHandInput::DominoOnMouseUp(DominoController* clickedDomino) {
    MarkTouched();
    if (const auto places = seat->ListOfValidPlaces(clickedDomino)) {
        for (auto* end : *places) {
            end->Highlight(false, 0);
        }
    }
    const auto backToHand = [this](DominoController* tile) { OnMoveBackDone(tile); };
    const float d = clickedDomino->GetDragDistance();
    if (d >= MIN_DRAG && d <= MAX_SHORT_DRAG && !seat->isAutoPlay) {
        clickedDomino->MoveBack(backToHand);
        if (seat->chosenPlace != nullptr) {
            seat->chosenPlace->Highlight(false, 0);
        }
        seat->chosenDomino = nullptr;
        seat->chosenPlace = nullptr;
        // A cancelled drag takes its previews with it rather than leave them over the board.
        if (effects != nullptr) {
            effects->HidePreviews();
        }
        return;
    }
    if (seat->chosenPlace == nullptr) {
        if (seat->history != nullptr && !seat->history->GetLine().IsEmpty()) {
            clickedDomino->MoveBack(backToHand);
            return;
        }
        seat->chosenDomino = nullptr;
        DominoOnClick(clickedDomino);
        return;
    }
    seat->chosenPlace->Highlight(false, 0);
    DominoOnClick(seat->chosenPlace);
}

void HumanHandInput::DominoOnClick(DominoController* clickedDomino) {
    seat->readytoplay = false;
    MarkTouched();
    if (!seat->IsMyTurn() || clickedDomino == nullptr) {
        return;
    }
    if (InHand(clickedDomino)) {
        clickedDomino->onMouseDown = nullptr;
        clickedDomino->onDrag = nullptr;
        clickedDomino->onMouseUp = nullptr;
        if (seat->chosenDomino == nullptr) {
            seat->chosenDomino = clickedDomino;
            clickedDomino->isClicked = true;
        } else if (seat->chosenDomino == clickedDomino) {
            seat->chosenDomino = nullptr;
            clickedDomino->isClicked = false;
        } else {
            seat->chosenDomino->isClicked = false;
            seat->chosenDomino = clickedDomino;
        }
    } else if (seat->chosenDomino != nullptr) {
        seat->readytoplay = true;
    }
    if (seat->chosenDomino == nullptr || seat->history == nullptr) {
        return;
    }
    if (!seat->history->GetLine().IsEmpty()) {
        if (seat->readytoplay) {
            PlayOnEnd(clickedDomino);
        }
        return;
    }
    seat->chosenPlace = nullptr;
    seat->readytoplay = true;
    auto* chosen = seat->chosenDomino;
    if (!chosen->IsDouble()) {
        chosen->SetLeftRightValues(chosen->upperValue, chosen->lowerValue);
    }
    seat->PlayerPlayDomino();
    seat->chosenDomino = nullptr;
}

void HumanHandInput::PlayOnEnd(DominoController* clickedDomino) {
    const auto& history = *seat->history;
    if (history.IsLeftMostDomino(clickedDomino) && seat->PlayDominoOnLeftMost(clickedDomino)) {
        return;
    }
    if (history.IsRightMostDomino(clickedDomino) && seat->PlayDominoOnRightMost(clickedDomino)) {
        return;
    }
    if (history.isUpMostDomino(clickedDomino) && seat->PlayDominoOnUpMost(clickedDomino)) {
        return;
    }
    if (history.IsDownMostDomino(clickedDomino)) {
        seat->PlayDominoOnDownMost(clickedDomino);
    }
}

void HumanHandInput::OnMoveBackDone(DominoController* /*domino*/) {
    seat->Rearrange();
}
