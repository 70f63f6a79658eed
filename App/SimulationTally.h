// What a simulation summary counts, gathered from the trace events of every game played.
#pragma once

#include "Engine/Controller/MatchTraceEvents.h"

#include <array>
#include <cstdint>

class SimulationTally : public Dominoes::IMatchTraceListener {
public:
    void OnDeal(const Dominoes::TraceDeal& deal) override;
    void OnDraw(const Dominoes::TraceDraw&) override {}
    void OnPlay(const Dominoes::TracePlay&) override {}
    void OnPass(const Dominoes::TracePass&) override {}
    void OnHandEnd(const Dominoes::TraceHandEnd& end) override;
    void OnGameEnd(const Dominoes::TraceGameEnd& end) override;

    // Points a seat made per hand dealt, its All Fives points and hand gains together.
    double AveragePoints(std::size_t seat) const;

    std::int32_t games = 0;
    std::int32_t hands = 0;
    std::int32_t blockedHands = 0;
    std::array<std::int32_t, 2> wins{};
    std::array<std::int64_t, 2> points{};
};
