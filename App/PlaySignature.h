// A checksum of every play and every total of a run: the same for the same code on any machine, so a
// change in what the computer seats do shows as a new value.
#pragma once

#include "Engine/Controller/MatchTraceEvents.h"

#include <cstdint>
#include <string>

class PlaySignature : public Dominoes::IMatchTraceListener {
public:
    void OnDeal(const Dominoes::TraceDeal& deal) override;
    void OnDraw(const Dominoes::TraceDraw& draw) override;
    void OnPlay(const Dominoes::TracePlay& play) override;
    void OnPass(const Dominoes::TracePass& pass) override;
    void OnHandEnd(const Dominoes::TraceHandEnd& end) override;
    void OnGameEnd(const Dominoes::TraceGameEnd& end) override;

    std::uint64_t Value() const { return _hash; }
    // Sixteen hex digits.
    std::string Hex() const;

private:
    void Mix(std::int64_t value);
    void Mix(const Dominoes::Rules::Tile& tile);
    void Mix(const Dominoes::TraceTotals& totals);

    // FNV-1a, fed whole values so the result does not depend on the machine's byte order.
    std::uint64_t _hash = 14695981039346656037ULL;
};
