// The blocking seat's turn: the opening double at once, otherwise a think delay, the draw decision, the
// slow draw and the Play step, all over the blocking choice of the decision core.
#include "Players/AI/BlockingGreedyAIController.h"

#include "Data/GameConfigs.h"
#include "Engine/Controller/HistoryController.h"
#include "Engine2D/Random.h"
#include "Players/AI/SeatTiles.h"
#include "Players/AI/SeatTurn.h"
#include "Players/IGameController.h"
#include "Players/ISeatDisplay.h"

#include <vector>

namespace AI {

namespace {
constexpr const char* drawCall = "Draw";
constexpr const char* drawNotice = "notify_bot_stuck_and_draw_domino";
} // namespace

BlockingGreedyAIController::BlockingGreedyAIController() : random(&Engine2D::Random::Shared()) {
    SetOwnerBotId(0);
}

const PlayerController* BlockingGreedyAIController::Opponent() const {
    return opponent != nullptr ? opponent : FirstOtherSeat(*this);
}

std::int32_t BlockingGreedyAIController::OpponentHandSize() const {
    const auto* watched = Opponent();
    return watched == nullptr ? 0 : static_cast<std::int32_t>(watched->dominoControllers().size());
}

const Dominoes::Rules::Line& BlockingGreedyAIController::Line(Dominoes::Rules::Line& scratch) const {
    return SeatLine(*this, scratch);
}

PlacesToPlayMap BlockingGreedyAIController::PlacesToPlay() const {
    return SeatPlacesToPlay(*this);
}

void BlockingGreedyAIController::UpdateOpponentData() {
    if (history() != nullptr) {
        snapshot.UpdateOpponentData(history()->GetLine(), OpponentHandSize());
    }
}

BlockingChooser::NumberSet BlockingGreedyAIController::GetOpponentMissingNumber() const {
    return history() == nullptr ? 0 : snapshot.GetOpponentMissingNumber(history()->GetLine());
}

bool BlockingGreedyAIController::CanPlayDominoBlockOpponent(const DominoController& chosenDomino,
                                                            const DominoController* chosenPlace) const {
    if (history() == nullptr) {
        return false;
    }
    return snapshot.CanPlayDominoBlockOpponent(chosenDomino.GetTile(), history()->IndexOf(chosenPlace),
                                               history()->GetLine(), OpponentHandSize());
}

void BlockingGreedyAIController::AddDomino() {
    PlayerController::AddDomino();
    UpdateOpponentData();
}

void BlockingGreedyAIController::StartTurn(bool newGame, bool /*newRound*/) {
    TurnGray(false);
    if (controller() != nullptr) {
        controller()->StartTimer();
    }
    if (newGame) {
        PlayOpening();
        return;
    }
    const float think = random->Range(GameConfigs::TIME_AI_THINK_MIN, GameConfigs::TIME_AI_THINK_MAX);
    Invoke(drawCall, think * thinkScale, [this] { Draw(); });
}

void BlockingGreedyAIController::EndTurn() {
    PlayerController::EndTurn();
    // A turn ended from outside (the hand is over, a new game) must neither play nor draw later.
    CancelInvoke(drawCall);
    StopRoutine(_slowDraw);
    _slowDraw = {};
    noDrawDomino = false;
    nextState = NextState::Wait;
}

void BlockingGreedyAIController::Update() {
    // The draw decision is taken once a turn; the slow draw it may start moves the state on by itself.
    const auto decideDraw = [this] {
        if (!noDrawDomino) {
            noDrawDomino = true;
            DrawDomino();
        }
    };
    RunTurnState(*this, nextState, decideDraw, [this] { PlayStep(); });
}

void BlockingGreedyAIController::DrawDomino() {
    if (history() == nullptr || gameController() == nullptr) {
        return;
    }
    if (gameController()->mode() == Dominoes::Rules::GameMode::Block) {
        noDrawDomino = false;
        nextState = NextState::Play;
        placesToPlay = PlacesToPlay();
        // Without a spinner's arm the Play step of the next frame finds no way and reports the block.
        if (placesToPlay.empty() && !history()->GetLine().Vertical().empty()) {
            ReportBlocked();
        }
        return;
    }
    if (!history()->GetLine().Horizontal().empty()) {
        placesToPlay = PlacesToPlay();
        if (placesToPlay.empty()) {
            _slowDraw = StartRoutine(ProcessDrawDomino());
            return;
        }
    }
    noDrawDomino = false;
    nextState = NextState::Play;
}

Engine2D::Routine BlockingGreedyAIController::ProcessDrawDomino() {
    if (auto* display = HumanDisplay()) {
        display->ShowNotification(drawNotice, DRAW_NOTICE_SECONDS, {});
    }
    co_await Engine2D::WaitForSeconds(WAIT_BEFORE_DRAW);
    PlayerController::DrawDomino();
    co_await Engine2D::WaitForSeconds(WAIT_AFTER_DRAW);
    noDrawDomino = false;
    nextState = NextState::Play;
    placesToPlay = PlacesToPlay();
    if (placesToPlay.empty()) {
        UpdateOpponentData();
        ReportBlocked();
    }
}

void BlockingGreedyAIController::PlayOpening() {
    const auto hand = HandValues(dominoControllers());
    const auto choice = BlockingChooser::ChooseOpening(hand.Items());
    if (!choice || history() == nullptr) {
        return;
    }
    HandOver(TilesOf(*choice, dominoControllers(), *history()).chosenDomino, nullptr);
}

void BlockingGreedyAIController::PlayStep() {
    const auto hand = HandValues(dominoControllers());
    const auto choice =
        snapshot.Choose(hand.Items(), history()->GetLine(), gameController()->mode(), OpponentHandSize());
    const auto tiles = choice ? TilesOf(*choice, dominoControllers(), *history()) : ChosenTiles{};
    if (tiles.chosenDomino == nullptr) {
        ReportBlocked();
        return;
    }
    HandOver(tiles.chosenDomino, tiles.chosenPlace);
}

void BlockingGreedyAIController::HandOver(DominoController* played, DominoController* place) {
    if (played == nullptr) {
        return;
    }
    PlaceDomino(*played, place, *history());
    LetGo(played);
    Rearrange();
    nextState = NextState::Wait;
    // Taken before the tile is laid, so the next turn sees what the opponent answered to it.
    UpdateOpponentData();
    if (gameController() != nullptr) {
        gameController()->PlayerPlayDomino(*this, played, place);
    }
}

void BlockingGreedyAIController::ReportBlocked() {
    EndTurnBlocked(*this, nextState);
}

} // namespace AI
