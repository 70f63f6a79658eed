// What a match trace is made of: one value per thing that happened at the table, and the listener that
// receives them in the order they happened.
#pragma once

#include "Engine/Rules/GameMode.h"
#include "Engine/Rules/Tile.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Dominoes {

using TraceTotals = std::vector<std::int32_t>;

struct TraceDeal {
    std::int32_t game = 0;
    std::int32_t hand = 0;
    // The deal number, which deals this hand again.
    std::uint32_t number = 0;
    Dominoes::Rules::GameMode mode = Dominoes::Rules::GameMode::Draw;
    std::int32_t leader = 0;
    // Every seat's hand in hand order, then the undealt stock in list order.
    std::vector<std::vector<Dominoes::Rules::Tile>> hands;
    std::vector<Dominoes::Rules::Tile> stock;
};

struct TraceDraw {
    std::int32_t seat = 0;
    Dominoes::Rules::Tile tile;
};

struct TracePlay {
    std::int32_t seat = 0;
    // As laid, with the unused pair of values at -1.
    Dominoes::Rules::Tile tile;
    // "first", "left", "right", "up" or "down".
    std::string_view end;
    std::optional<Dominoes::Rules::Tile> against;
    bool spinner = false;
    // The All Fives count after the play; 0 in the other modes.
    std::int32_t count = 0;
    std::int32_t points = 0;
    TraceTotals totals;
};

struct TracePass {
    std::int32_t seat = 0;
};

struct TraceHandEnd {
    bool blocked = false;
    std::int32_t winner = 0;
    std::vector<std::int32_t> pips;
    std::int32_t gain = 0;
    TraceTotals totals;
};

struct TraceGameEnd {
    std::int32_t winner = 0;
    TraceTotals totals;
};

class IMatchTraceListener {
public:
    virtual ~IMatchTraceListener() = default;
    virtual void OnDeal(const TraceDeal& deal) = 0;
    virtual void OnDraw(const TraceDraw& draw) = 0;
    virtual void OnPlay(const TracePlay& play) = 0;
    virtual void OnPass(const TracePass& pass) = 0;
    virtual void OnHandEnd(const TraceHandEnd& end) = 0;
    virtual void OnGameEnd(const TraceGameEnd& end) = 0;
};

} // namespace Dominoes
