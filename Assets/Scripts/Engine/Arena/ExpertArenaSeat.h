// The expert seat at the arena: shown only what its seat sees, every time it is asked.
#pragma once

#include "Engine/Arena/IArenaSeat.h"
#include "Players/AI/Expert/ExpertChooser.h"

namespace Dominoes::Arena {

class ExpertArenaSeat : public IArenaSeat {
public:
    ExpertArenaSeat(std::uint64_t seed, AI::ExpertBudget budget) : _chooser(seed, budget) {}

    void OnHandStart(const SeatView& view, bool newGame, std::int32_t leader) override;
    std::optional<ArenaWay> Choose(const SeatView& view, bool newGame) override;
    void OnPass(const SeatView& view) override;

    // What the expert is shown of a seat's view.
    static AI::ExpertObservation ObservationOf(const SeatView& view);

private:
    AI::ExpertChooser _chooser;
};

} // namespace Dominoes::Arena
