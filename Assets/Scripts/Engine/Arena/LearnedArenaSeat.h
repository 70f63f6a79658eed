// The learning seat at the arena: the table's learned chooser on the full line, rewarded after every tile it
// takes. Its record starts empty with the seat, as at a new table.
#pragma once

#include "Engine/Arena/IArenaSeat.h"
#include "Players/AI/LearnedChooser.h"

namespace Dominoes::Arena {

class LearnedArenaSeat : public IArenaSeat {
public:
    bool NeedsFullLine() const override { return true; }
    void OnTileTaken(const SeatView& view) override;
    std::optional<ArenaWay> Choose(const SeatView& view, bool newGame) override;

private:
    AI::LearnedChooser _learning;
};

} // namespace Dominoes::Arena
