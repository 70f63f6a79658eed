// The blocking seat at the arena: the table's blocking chooser on the full line, with its snapshots taken at
// the moments the table's seat takes them.
#pragma once

#include "Engine/Arena/IArenaSeat.h"
#include "Players/AI/BlockingChooser.h"

namespace Dominoes::Arena {

class BlockingArenaSeat : public IArenaSeat {
public:
    bool NeedsFullLine() const override { return true; }
    void OnTileTaken(const SeatView& view) override;
    // Leads a new game with its highest double; otherwise chooses, and takes the snapshot before laying.
    std::optional<ArenaWay> Choose(const SeatView& view, bool newGame) override;
    // The slow draw of Draw and All Fives ends with a snapshot; Block passes without one.
    void OnPass(const SeatView& view) override;

private:
    AI::BlockingChooser _chooser;
};

} // namespace Dominoes::Arena
