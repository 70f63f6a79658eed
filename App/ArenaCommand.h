// The arena command: N whole games between two computer seats on the rules' values alone, on many threads,
// and what came of them with the confidence of each seat's share of wins.
#pragma once

#include "Engine/Arena/ArenaRun.h"

#include <ostream>

class ArenaCommand {
public:
    // Exit status: 0, or 1 when a game did not end.
    static int Run(const Dominoes::Arena::ArenaRequest& request, std::ostream& out, std::ostream& err);
    // The summary of a run (everything but the speed, which the run's time decides).
    static void PrintSummary(std::ostream& out, const Dominoes::Arena::ArenaRequest& request,
                             const Dominoes::Arena::ArenaTally& tally);
};
