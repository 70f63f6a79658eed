// A headless table of two computer seats playing whole games through the real match controller, on a
// virtual clock that jumps to the next due work, with nothing drawn and no dialogs but the continuation.
#pragma once

#include "Data/MatchInfo.h"
#include "Engine/Controller/ContinuingMatchDialogs.h"
#include "Engine/Controller/MatchTraceEvents.h"
#include "Engine2D/Headless/Headless.h"
#include "Engine2D/Random.h"
#include "Players/AI/SeatKind.h"

#include <cstdint>

class GameController;
class PlayerController;

namespace Dominoes {
class MatchTraceHooks;
}

class SimulationTable {
public:
    // Uses the key-value store that is current; the caller decides which one that is.
    SimulationTable(Dominoes::Rules::GameMode mode, std::uint64_t seed, SeatKinds seats);
    SimulationTable(const SimulationTable&) = delete;
    SimulationTable& operator=(const SimulationTable&) = delete;

    void AddListener(Dominoes::IMatchTraceListener& listener);
    // Plays on until `games` games have ended in all; false if the virtual clock's limit came first.
    bool PlayGames(std::int32_t games);
    std::int32_t GamesEnded() const;
    GameController& Game() { return *_game; }

private:
    // Continues as the stand-ins do until enough games have ended, then leaves the table idle.
    class Dialogs : public ContinuingMatchDialogs {
    public:
        void ShowResultDialog(GameController& game) override;
        SimulationTable* table = nullptr;
        std::int32_t ended = 0;
        std::int32_t wanted = 0;
    };

    PlayerController* NewSeat(SeatKind kind, const char* name);
    // Game `game` (from 0) deals from its own seed, so it is the same game as the first of a run at that
    // seed.
    void SeedDeals(std::int32_t game);

    std::uint64_t _seed;
    // Think delays draw from one source, deals from another, so the deals do not depend on the thinking.
    Engine2D::Random _thinking;
    Engine2D::Random _deals;
    MatchInfo _info;
    Dialogs _dialogs;
    Engine2D::Headless _headless;
    GameController* _game = nullptr;
    Dominoes::MatchTraceHooks* _hooks = nullptr;
};
