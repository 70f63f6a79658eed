// One whole game between two arena seats on plain values, to the win score, with the match's rules as the
// table plays them: the deal of each hand from its deal number, the leader, the draw step, passes, the end
// of a hand and of the game. Optionally reports every step as the table's trace does.
#pragma once

#include "Engine/Arena/IArenaSeat.h"
#include "Engine/Controller/MatchTraceEvents.h"
#include "Engine/Rules/DealNumbers.h"

#include <array>
#include <cstdint>

namespace Dominoes::Arena {

struct GameOutcome {
    // -1 when the game did not end within the hands a game may last.
    std::int32_t winner = -1;
    std::array<std::int32_t, SEATS> totals{};
    std::int32_t hands = 0;
    std::int32_t blockedHands = 0;
};

class ArenaGame {
public:
    static constexpr std::int32_t WIN_SCORE = 100;
    // No real game comes near this many hands; a game that does is stopped rather than run forever.
    static constexpr std::int32_t MAX_HANDS = 1000;

    ArenaGame(Rules::GameMode mode, std::array<IArenaSeat*, SEATS> seats);

    void SetListener(IMatchTraceListener* listener) { _listener = listener; }
    // Plays the game of `gameSeed`; `gameNumber` only numbers the trace's deals.
    GameOutcome Play(std::uint64_t gameSeed, std::int32_t gameNumber = 1);

private:
    enum class Turn : std::int32_t {
        Played = 0,
        Passed = 1
    };

    void DealHand(Rules::DealNumber number);
    std::int32_t FindStartHandPlayer() const;
    Turn TakeTurn(std::int32_t seat, bool newGame);
    bool DrawUntilPlayable(std::int32_t seat);
    void Lay(std::int32_t seat, const ArenaWay& way);
    void ScoreDomino(std::int32_t seat);
    // Returns the seat that wins the blocked hand.
    std::int32_t ScoreBlocked(GameOutcome& outcome);
    SeatView ViewOf(std::int32_t seat) const { return {_table, seat}; }
    void TellAll(const SeenEvent& event);
    bool HasPlayable(std::int32_t seat) const;
    std::int32_t Pips(std::int32_t seat) const;

    void ReportDeal(std::int32_t gameNumber, std::int32_t hand, Rules::DealNumber number,
                    std::int32_t leader);
    void ReportPlay(std::int32_t seat, const ArenaWay& way, std::optional<Rules::PositionInHistory> end,
                    bool spinner);
    void ReportHandEnd(bool blocked, std::int32_t winner, std::int32_t gain);
    TraceTotals Totals() const { return {_table.totals.begin(), _table.totals.end()}; }

    std::array<IArenaSeat*, SEATS> _seats;
    IMatchTraceListener* _listener = nullptr;
    // The seats that follow what happens at the table.
    Rules::FixedList<std::int32_t, SEATS> _observers;

    ArenaTableState _table;
    std::array<bool, SEATS> _blocked{};
    // How each tile on the line lies, for the trace.
    std::array<Rules::Tile, Rules::NUMTILE> _laidAs{};
};

} // namespace Dominoes::Arena
