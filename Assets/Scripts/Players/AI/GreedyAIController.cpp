// The greedy seat's turn: think delay, Draw step and Play step over the shared decision core.
#include "Players/AI/GreedyAIController.h"

#include "Data/GameConfigs.h"
#include "Engine/Controller/HistoryController.h"
#include "Engine2D/Random.h"
#include "Players/AI/SeatDrawStep.h"
#include "Players/AI/SeatTiles.h"
#include "Players/AI/SeatTurn.h"
#include "Players/IGameController.h"
#include "Players/ISeatDisplay.h"

#include <algorithm>

namespace AI {

namespace {
constexpr const char* drawCall = "Draw";
}

GreedyAIController::GreedyAIController() : random(&Engine2D::Random::Shared()) {
    SetOwnerBotId(0);
}

void GreedyAIController::StartTurn(bool /*newGame*/, bool /*newRound*/) {
    if (controller() != nullptr) {
        controller()->StartTimer();
    }
    const float think = random->Range(GameConfigs::TIME_AI_THINK_MIN, GameConfigs::TIME_AI_THINK_MAX);
    Invoke(drawCall, think * thinkScale, [this] { Draw(); });
}

void GreedyAIController::EndTurn() {
    PlayerController::EndTurn();
    // A turn ended from outside (the hand is over, a new game) must not play on later.
    CancelInvoke(drawCall);
    nextState = NextState::Wait;
}

std::vector<Dominoes::Rules::Tile> GreedyAIController::Hand() const {
    std::vector<Dominoes::Rules::Tile> hand;
    hand.reserve(dominoControllers().size());
    for (const auto* tile : dominoControllers()) {
        hand.push_back(tile->GetTile());
    }
    return hand;
}

const Dominoes::Rules::Line& GreedyAIController::Line(Dominoes::Rules::Line& scratch) const {
    return SeatLine(*this, scratch);
}

PlacesToPlayMap GreedyAIController::PlacesToPlay() const {
    return SeatPlacesToPlay(*this);
}

void GreedyAIController::Update() {
    RunTurnState(
        *this, nextState, [this] { DrawStep(); }, [this] { PlayStep(); });
}

void GreedyAIController::ReportBlocked() {
    EndTurnBlocked(*this, nextState);
}

void GreedyAIController::DrawStep() {
    DrawThenPlay(*this, nextState, placesToPlay);
}

void GreedyAIController::PlayStep() {
    Dominoes::Rules::Line scratch;
    // The places the draw step listed for this hand: nothing has been laid or drawn since.
    const auto choice = _chooser.Choose(Hand(), Line(scratch), gameController()->mode(), placesToPlay);
    if (!choice || choice->chosenDomino >= dominoControllers().size()) {
        ReportBlocked();
        return;
    }
    auto* played = dominoControllers()[choice->chosenDomino];
    auto* place =
        choice->chosenPlace == Dominoes::Rules::NoTile ? nullptr : history()->TileAt(choice->chosenPlace);
    nextState = NextState::Wait;
    HandToMatch(*this, *played, place);
}

} // namespace AI
