// The expert seat's turn: think delay, the shared Draw step, then the expert's Play step; a pass is told to
// the expert too, since it reads the other seat's turns from the table between two of its own.
#include "Players/AI/ExpertAIController.h"

#include "Data/GameConfigs.h"
#include "Engine/Controller/HistoryController.h"
#include "Engine2D/Random.h"
#include "Players/AI/Expert/SeatSight.h"
#include "Players/AI/SeatDrawStep.h"
#include "Players/AI/SeatTurn.h"
#include "Players/IGameController.h"
#include "Players/ISeatDisplay.h"

namespace AI {

namespace {
constexpr const char* drawCall = "Draw";
}

ExpertAIController::ExpertAIController() : random(&Engine2D::Random::Shared()) {
    SetOwnerBotId(0);
}

ExpertChooser& ExpertAIController::Chooser() {
    if (!_chooser) {
        const auto mode =
            gameController() != nullptr ? gameController()->mode() : Dominoes::Rules::GameMode::Draw;
        _chooser.emplace(seed, ExpertBudget::ForMode(mode));
    }
    return *_chooser;
}

void ExpertAIController::AddDomino() {
    PlayerController::AddDomino();
    if (history() != nullptr && history()->GetLine().Horizontal().empty()) {
        Chooser().NewHand();
    }
}

void ExpertAIController::StartTurn(bool newGame, bool /*newRound*/) {
    if (controller() != nullptr) {
        controller()->StartTimer();
    }
    _newGame = newGame;
    const float think = random->Range(GameConfigs::TIME_AI_THINK_MIN, GameConfigs::TIME_AI_THINK_MAX);
    Invoke(drawCall, think * thinkScale, [this] { Draw(); });
}

void ExpertAIController::EndTurn() {
    PlayerController::EndTurn();
    // A turn ended from outside (the hand is over, a new game) must not play on later.
    CancelInvoke(drawCall);
    nextState = NextState::Wait;
}

void ExpertAIController::Update() {
    RunTurnState(
        *this, nextState, [this] { DrawStep(); }, [this] { PlayStep(); });
}

void ExpertAIController::DrawStep() {
    if (TakeDrawStep(*this, gameController()->mode()).plays) {
        nextState = NextState::Play;
    } else {
        ReportBlocked();
    }
}

void ExpertAIController::ReportBlocked() {
    if (auto sight = SightOf(*this)) {
        Chooser().Passed(sight->seen);
    }
    EndTurnBlocked(*this, nextState);
}

void ExpertAIController::PlayStep() {
    auto sight = SightOf(*this);
    const auto way = sight ? Chooser().Choose(sight->seen, _newGame) : std::nullopt;
    const auto tiles = way ? TilesOfWay(*way, *this) : ChosenTiles{};
    if (tiles.chosenDomino == nullptr ||
        (way->place != Dominoes::Rules::NoTileId && tiles.chosenPlace == nullptr)) {
        ReportBlocked();
        return;
    }
    nextState = NextState::Wait;
    HandToMatch(*this, *tiles.chosenDomino, tiles.chosenPlace);
}

} // namespace AI
