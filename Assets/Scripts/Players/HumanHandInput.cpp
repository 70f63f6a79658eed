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

// Turns touches on the human's hand into plays. Attach installs a layout on the seat, and each
// layout binds the handlers to the tiles through Bind. A press lights the ends a tile fits, a drag
// keeps the nearest one as the chosen place, and a release cancels, moves the tile back or passes
// it to DominoOnClick, which starts the play. The steps share their state through the seat's
// chosen tile, chosen place and highlight candidate. Attach must come first, since most handlers
// use the seat without checking it.
void HumanHandInput::Attach(PlayerController& human) {
    seat = &human;
    human.SetLayoutHand([this](PlayerController& player) { HandLayout::Rearrange(player, this); });
}

// Runs for every tile at each layout, so a tile still in the hand gets back the handlers that
// Choose took away. The callbacks hold a bare pointer to this object, which must outlive them.
void HumanHandInput::Bind(DominoController& tile) {
    tile.SetOnDrag([this](DominoController* t) { DominoOnDrag(t); });
    tile.SetOnMouseUp([this](DominoController* t) { DominoOnMouseUp(t); });
    tile.SetOnMouseDown([this](DominoController* t) { DominoOnMouseDown(t); });
}

void HumanHandInput::Update() {
    if (seat == nullptr) {
        return;
    }
    // A press takes the tile: the board is a face-down pick, there is nothing to drag.
    for (auto* tile : seat->luckyDominoControllers()) {
        // Update runs repeatedly; a tile that already has a handler is left as it is.
        if (!tile->HasOnMouseDown()) {
            tile->SetOnMouseDown([this](DominoController* t) {
                MarkTouched();
                seat->LuckyBoardDominoOnClick(t);
            });
        }
    }
}

void HumanHandInput::MarkTouched() const {
    // The seat has no panel before SetupSitPosition finds one, so a touch can come with nothing to
    // notify.
    if (seat != nullptr && seat->controller() != nullptr) {
        seat->controller()->NoteTouch();
    }
}

bool HumanHandInput::InHand(const DominoController* tile) const {
    const auto& hand = seat->dominoControllers();
    // Compares pointers, not tile values. A null tile counts as not in the hand.
    return tile != nullptr && std::find(hand.begin(), hand.end(), tile) != hand.end();
}

void HumanHandInput::DominoOnMouseDown(DominoController* clickedDomino) {
    MarkTouched();
    // A tile already on the table keeps its handlers but is no longer the hand's to move.
    if (seat == nullptr || !seat->IsMyTurn() || !InHand(clickedDomino)) {
        return;
    }
    // The game may have ended while the seat still counts as the one to move.
    if (seat->gameController() != nullptr && seat->gameController()->endGame()) {
        return;
    }
    if (seat->newGame()) {
        const auto* highest = seat->FindMaxDoubleEnd();
        // When the hand has a highest double, a new game accepts a press on that tile alone. With
        // none found, any tile passes.
        if (highest != nullptr && highest != clickedDomino) {
            return;
        }
        seat->SetNewGame(false);
    }
    if (effects != nullptr) {
        effects->HidePreviews();
    }
    ShowPlaces(*clickedDomino);
    clickedDomino->SetIsSelect(true);
    seat->SetChosenDomino(clickedDomino);
    // With no candidate left from an earlier drag, the first drag event sees its nearest end as
    // new and highlights it.
    seat->SetCurrentHighligtCandidate(nullptr);
}

void HumanHandInput::ShowPlaces(DominoController& clickedDomino) {
    const auto places = seat->ListOfValidPlaces(&clickedDomino);
    if (!places) {
        return;
    }
    const bool allFives = seat->gameController() != nullptr &&
                          seat->gameController()->mode() == Dominoes::Rules::GameMode::AllFives;
    // The loop index is also the preview slot, so ends past MAX_PREVIEWS get neither a preview nor
    // a highlight.
    const auto shown = std::min(places->size(), MAX_PREVIEWS);
    for (std::size_t i = 0; i < shown; ++i) {
        auto* end = (*places)[i];
        if (const auto* history = seat->history(); allFives && effects != nullptr && history != nullptr) {
            const auto points = Dominoes::Rules::GetSumDominoeClickedAllFives(
                history->GetLine(), clickedDomino.GetTile(), history->IndexOf(end));
            effects->ShowPreview(i, *end, points);
        }
        end->Highlight(true, 0);
    }
}

void HumanHandInput::HidePlaces() const {
    // Clears the whole line instead of asking for the valid places again: the line may have grown
    // since the press, and the tile's places now need not be the ones that were lit.
    if (const auto* history = seat->history()) {
        for (const auto& row : {history->horizontalDominoes(), history->verticalDominoes()}) {
            for (auto* laid : row) {
                laid->Highlight(false, 0);
            }
        }
    }
    seat->SetCurrentHighligtCandidate(nullptr);
    if (effects != nullptr) {
        effects->HidePreviews();
    }
}

void HumanHandInput::DominoOnDrag(DominoController* clickedDomino) {
    MarkTouched();
    if (seat->isAutoPlay()) {
        // The turn was played for the player while he held the tile: it goes back, and the ends it lit
        // with it.
        clickedDomino->ReleaseUserControl([this](DominoController* tile) { OnMoveBackDone(tile); });
        // Cleared once the tile is let go, so that the next drag is handled as the player's own.
        seat->SetIsAutoPlay(false);
        HidePlaces();
    } else if (InHand(clickedDomino)) {
        // Updated on each drag event; the release plays on whatever end was stored last, or on
        // none if the tile fits nowhere.
        seat->SetChosenPlace(FindChosenPlaceDominoOnDrag(clickedDomino));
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
    // ListOfValidPlaces gives no value instead of an empty list, so there is always an element to
    // dereference. On equal distances the earlier place wins: 3.0, 1.2, 1.2 picks the second.
    auto* target = *std::min_element(places->begin(), places->end(),
                                     [&](auto* a, auto* b) { return distance(a) < distance(b); });
    // Highlights change only when the nearest end does. The end left behind stays lit, with 1
    // instead of 0 as its second argument.
    if (auto* previous = seat->currentHighligtCandidate(); target != previous) {
        if (previous != nullptr) {
            previous->Highlight(true, 1);
        }
        target->Highlight(true, 0);
    }
    seat->SetCurrentHighligtCandidate(target);
    return target;
}

// The release of a dragged hand tile: the start of the human's play (see GameController::PlayerPlayDomino
// for the whole way of a tile to the line).
void HumanHandInput::DominoOnMouseUp(DominoController* clickedDomino) {
    MarkTouched();
    // Asked before anything is played, while the line still matches the places that were lit.
    if (const auto places = seat->ListOfValidPlaces(clickedDomino)) {
        for (auto* end : *places) {
            end->Highlight(false, 0);
        }
    }
    const auto backToHand = [this](DominoController* tile) { OnMoveBackDone(tile); };
    const float dragged = clickedDomino->GetDragDistance();
    auto* place = seat->chosenPlace();
    // A drag from 0.01 to 2.0 is a cancelled move: 0.5 sends the tile back. 0.005 counts as a tap
    // and 2.5 as a real drag, and both go on below.
    if (dragged >= MIN_DRAG && dragged <= MAX_SHORT_DRAG && !seat->isAutoPlay()) {
        clickedDomino->MoveBack(backToHand);
        if (place != nullptr) {
            place->Highlight(false, 0);
        }
        seat->SetChosenDomino(nullptr);
        // A stale place would make a later release play on an end the player did not choose.
        seat->SetChosenPlace(nullptr);
        // A cancelled drag takes its previews with it rather than leave them over the board.
        if (effects != nullptr) {
            effects->HidePreviews();
        }
        return;
    }
    if (place == nullptr) {
        if (seat->history() != nullptr && !seat->history()->GetLine().IsEmpty()) {
            clickedDomino->MoveBack(backToHand);
        } else {
            // The press already made this tile the chosen one, and Choose would then unchoose it.
            // Clearing it first makes the tap choose the tile and open the line.
            seat->SetChosenDomino(nullptr);
            DominoOnClick(clickedDomino);
        }
    } else {
        place->Highlight(false, 0);
        // The end tile is passed, not the hand tile: it is outside the hand, so DominoOnClick
        // keeps the chosen tile and marks the seat ready.
        DominoOnClick(place);
    }
    // A press that played nothing takes its previews with it; a play's previews are the score's to show.
    if (InHand(clickedDomino) && effects != nullptr) {
        effects->HidePreviews();
    }
}

void HumanHandInput::DominoOnClick(DominoController* clickedDomino) {
    seat->SetReadytoplay(false);
    MarkTouched();
    if (!seat->IsMyTurn() || clickedDomino == nullptr) {
        return;
    }
    if (InHand(clickedDomino)) {
        Choose(*clickedDomino);
    } else if (seat->chosenDomino() != nullptr) {
        // A tile outside the hand is taken as the end to play on, which makes sense only with a
        // hand tile already chosen.
        seat->SetReadytoplay(true);
    }
    if (seat->chosenDomino() == nullptr || seat->history() == nullptr) {
        return;
    }
    if (seat->history()->GetLine().IsEmpty()) {
        // PlayOpeningTile sets the ready flag itself, so the opening needs no second click.
        seat->PlayOpeningTile();
        seat->SetChosenDomino(nullptr);
    } else if (seat->readytoplay()) {
        PlayOnEnd(clickedDomino);
    }
}

// A tapped hand tile is chosen, or unchosen when it already was; it is no longer dragged.
void HumanHandInput::Choose(DominoController& tile) {
    tile.SetOnMouseDown(nullptr);
    tile.SetOnDrag(nullptr);
    tile.SetOnMouseUp(nullptr);
    seat->SetChosenDomino(seat->chosenDomino() == &tile ? nullptr : &tile);
}

void HumanHandInput::PlayOnEnd(DominoController* clickedDomino) {
    const auto& history = *seat->history();
    // One tile can pass more than one of these end checks, so a failed fit falls through to the
    // next end. The first success must return, because the chosen tile has been used by then.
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
    // Lays out the whole hand, which gives the returned tile its place and its handlers again.
    seat->Rearrange();
}
