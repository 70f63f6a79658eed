// The decision on plain values, the drawing through the seat's own routine, and the ways read again after it.
#include "Players/AI/SeatDrawStep.h"

#include "Engine/Controller/HistoryController.h"
#include "Engine/Controller/TileController.h"
#include "Players/AI/DrawStep.h"
#include "Players/AI/SeatTiles.h"
#include "Players/PlayerController.h"

namespace AI {

DrawStepResult TakeDrawStep(PlayerController& seat, Dominoes::Rules::GameMode mode) {
    DrawStepResult result;
    if (seat.history() == nullptr) {
        return result;
    }
    Dominoes::Rules::Line scratch;
    const auto& line = LineInMode(seat.history()->GetLine(), mode, scratch);
    result.placesToPlay = PlacesToPlay(HandValues(seat.dominoControllers()).Items(), line);
    // A hand with a way to play is what the decision answers Play to; only one without asks it, and
    // only a draw changes the hand.
    if (!result.placesToPlay.empty()) {
        result.plays = true;
        return result;
    }
    const bool drawable = seat.tileController() != nullptr && seat.tileController()->IsDrawable();
    switch (DecideDrawStep(HandValues(seat.dominoControllers()).Items(), line, mode, drawable)) {
    case DrawOutcome::Play:
        result.plays = true;
        return result;
    case DrawOutcome::Draw:
        // The seat's plain routine: a seat that slows its drawing down for the human draws elsewhere.
        seat.PlayerController::DrawDomino();
        break;
    case DrawOutcome::Pass:
        return result;
    }
    result.placesToPlay = PlacesToPlay(HandValues(seat.dominoControllers()).Items(), line);
    result.plays = !result.placesToPlay.empty();
    return result;
}

} // namespace AI
