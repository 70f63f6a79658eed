// The learning seat's turn: the Draw step (never drawing in Block mode) and the Play step over the learned
// choice, which also records late moves; the reward step follows every tile the seat takes.
#include "Players/AI/ReinforcementAIController.h"

#include "Engine/Controller/HistoryController.h"
#include "Players/AI/SeatDrawStep.h"
#include "Players/AI/SeatTiles.h"
#include "Players/AI/SeatTurn.h"
#include "Players/IGameController.h"

#include <vector>

namespace AI {

// A turn runs as a small state machine: StartTurn sets the Draw state, and Update carries out at
// most one step per call while the turn is live. The draw step either moves on to Play or reports
// a block. The play step asks the learned choice for a way, turns it back into tile objects and
// hands them to the match. AddDomino feeds both scores to that same choice, which settles the
// moves pending there.
ReinforcementAIController::ReinforcementAIController() {
    SetOwnerBotId(0);
}

const PlayerController* ReinforcementAIController::GetOpponent() const {
    return FirstOtherSeat(*this);
}

const Dominoes::Rules::Line& ReinforcementAIController::Line(Dominoes::Rules::Line& scratch) const {
    return SeatLine(*this, scratch);
}

PlacesToPlayMap ReinforcementAIController::PlacesToPlay() const {
    return SeatPlacesToPlay(*this);
}

Model::GameStatusModel ReinforcementAIController::GetGameStatus() const {
    const auto hand = HandValues(dominoControllers());
    return history() == nullptr ? Model::GameStatusModel{}
                                : Model::GameStatusModel::Of(history()->GetLine(), hand.Items());
}

void ReinforcementAIController::StartTurn(bool /*newGame*/, bool /*newRound*/) {
    nextState = NextState::Draw;
}

void ReinforcementAIController::EndTurn() {
    PlayerController::EndTurn();
    nextState = NextState::Wait;
}

void ReinforcementAIController::AddDomino() {
    PlayerController::AddDomino();
    const auto* opponent = GetOpponent();
    // Without another seat the opponent's points are taken as 0.
    _learning.RewardStep(score(), opponent == nullptr ? 0 : opponent->score());
}

void ReinforcementAIController::Update() {
    RunTurnState(
        *this, nextState, [this] { DrawStep(); }, [this] { PlayStep(); });
}

void ReinforcementAIController::DrawStep() {
    DrawThenPlay(*this, nextState, placesToPlay);
}

void ReinforcementAIController::PlayStep() {
    const auto hand = HandValues(dominoControllers());
    const auto choice = _learning.Choose(hand.Items(), history()->GetLine(), gameController()->mode());
    // The choice names a position among the filled slots of the hand, and TilesOf counts the same
    // way, so the hand must not change between the two calls. Without a choice the empty
    // ChosenTiles leads to the block report.
    const auto tiles = choice ? TilesOf(*choice, dominoControllers(), *history()) : ChosenTiles{};
    if (tiles.chosenDomino == nullptr) {
        ReportBlocked();
        return;
    }
    // Set before the tile is handed over, so a state set during that call is not overwritten
    // afterwards.
    nextState = NextState::Wait;
    HandToMatch(*this, *tiles.chosenDomino, tiles.chosenPlace);
}

void ReinforcementAIController::ReportBlocked() {
    EndTurnBlocked(*this, nextState);
}

} // namespace AI
