// Writes a match trace as JSON lines: one object per event, members in a fixed order, so that a game can
// be read, compared or replayed by anyone with a JSON reader.
#pragma once

#include "Engine/Controller/MatchTraceEvents.h"

#include <ostream>
#include <string>
#include <vector>

namespace Dominoes {

class MatchTraceWriter : public IMatchTraceListener {
public:
    // `seats` names what plays each seat ("greedy", "blocking", ...), in seat order.
    MatchTraceWriter(std::ostream& out, std::vector<std::string> seats);

    void OnDeal(const TraceDeal& deal) override;
    void OnDraw(const TraceDraw& draw) override;
    void OnPlay(const TracePlay& play) override;
    void OnPass(const TracePass& pass) override;
    void OnHandEnd(const TraceHandEnd& end) override;
    void OnGameEnd(const TraceGameEnd& end) override;

    static std::string_view ModeName(Rules::GameMode mode);

private:
    std::ostream& _out;
    std::vector<std::string> _seats;
};

} // namespace Dominoes
