// Many arena games on many threads. Game g of a run at seed S is the game of seed GameSeed(S, g) with fresh
// seats, so the sums of a run are the same however its games are shared out.
#pragma once

#include "Engine/Arena/ArenaGame.h"
#include "Players/AI/SeatKind.h"

#include <array>
#include <cstdint>
#include <functional>

namespace Dominoes::Arena {

struct ArenaRequest {
    std::int64_t games = 1;
    Rules::GameMode mode = Rules::GameMode::Draw;
    SeatKinds seats{SeatKind::Greedy, SeatKind::Blocking};
    std::uint64_t seed = 1;
    std::int32_t threads = 1;
};

struct ArenaTally {
    std::int64_t games = 0;
    std::int64_t hands = 0;
    std::int64_t blockedHands = 0;
    // Games stopped after ArenaGame::MAX_HANDS hands; they count for no seat.
    std::int64_t unfinished = 0;
    std::array<std::int64_t, SEATS> wins{};
    // The seats' final totals, summed over the games.
    std::array<std::int64_t, SEATS> points{};

    void Add(const GameOutcome& outcome);
    void Merge(const ArenaTally& other);
};

class ArenaRun {
public:
    // `progress` hears the games played so far, from the calling thread, a few times a second and at the end.
    static ArenaTally Run(const ArenaRequest& request,
                          const std::function<void(std::int64_t)>& progress = {});
    // Game `game` of the request's run, reported to `listener` when one is given.
    static GameOutcome PlayOne(const ArenaRequest& request, std::int64_t game,
                               IMatchTraceListener* listener = nullptr);
    // The seed of a seat's own random draws in a game: apart from the deals and from the other seat's.
    static std::uint64_t SeatSeed(std::uint64_t gameSeed, std::int32_t seat);
};

} // namespace Dominoes::Arena
