// Snapshots after every tile taken, before every tile laid, and before passing after a draw.
#include "Engine/Arena/BlockingArenaSeat.h"

#include "Engine/Arena/TableChooserSeat.h"

namespace Dominoes::Arena {

// Keeps one chooser's picture of the opponent current from the line and the opponent's tile count;
// Full() is not null here because NeedsFullLine makes the arena keep the full line.
void BlockingArenaSeat::OnTileTaken(const SeatView& view) {
    _chooser.UpdateOpponentData(view.Full()->line, view.OpponentTiles());
}

std::optional<ArenaWay> BlockingArenaSeat::Choose(const SeatView& view, bool newGame) {
    const auto hand = HandTiles(view);
    const auto choice =
        newGame ? AI::BlockingChooser::ChooseOpening(hand.Items())
                : _chooser.Choose(hand.Items(), view.Full()->line, view.Mode(), view.OpponentTiles());
    // Comes after Choose, which so still works from the previous snapshot; no choice leaves that
    // snapshot in place.
    if (choice) {
        _chooser.UpdateOpponentData(view.Full()->line, view.OpponentTiles());
    }
    return WayOf(choice, view);
}

void BlockingArenaSeat::OnPass(const SeatView& view) {
    if (view.Mode() != Rules::GameMode::Block) {
        _chooser.UpdateOpponentData(view.Full()->line, view.OpponentTiles());
    }
}

} // namespace Dominoes::Arena
