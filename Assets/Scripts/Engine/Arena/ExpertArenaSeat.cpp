// The observation copies the view's visible parts; the view has no others.
#include "Engine/Arena/ExpertArenaSeat.h"

namespace Dominoes::Arena {

AI::ExpertObservation ExpertArenaSeat::ObservationOf(const SeatView& view) {
    return {view.Mode(),          view.Seat(),       view.Hand().Items(), view.Line(),
            view.OpponentTiles(), view.StockTiles(), view.Totals(),       view.WinScore()};
}

void ExpertArenaSeat::OnHandStart(const SeatView& /*view*/, bool /*newGame*/, std::int32_t /*leader*/) {
    _chooser.NewHand();
}

std::optional<ArenaWay> ExpertArenaSeat::Choose(const SeatView& view, bool newGame) {
    return _chooser.Choose(ObservationOf(view), newGame);
}

void ExpertArenaSeat::OnPass(const SeatView& view) {
    _chooser.Passed(ObservationOf(view));
}

} // namespace Dominoes::Arena
