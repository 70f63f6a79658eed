// Turns what the match controller, its stock, line and seats announce through their hooks (the shuffle,
// each tile laid, each hand re-laid, each pass taken, the end of a hand and of a game) into trace events,
// without a line of tracing inside the match flow.
#pragma once

#include "Engine/Controller/MatchTraceEvents.h"
#include "Engine2D/Component.h"

#include <cstdint>
#include <optional>
#include <vector>

class DominoController;
class GameController;
class HistoryController;
class PlayerController;

namespace Dominoes {

class MatchTraceHooks : public Engine2D::Component {
public:
    // Hooks into `game`, its stock and line and every seat it has been given. Call before the table's first
    // frame, so the first deal is seen.
    void Attach(GameController& game);
    void AddListener(IMatchTraceListener& listener) { _listeners.push_back(&listener); }

    std::int32_t GamesEnded() const { return _game - 1; }

protected:
    void LateUpdate() override;

private:
    struct SeatState {
        const PlayerController* seat = nullptr;
        // The tiles last seen in the hand, one bit per tile of the set.
        std::uint32_t held = 0;
        bool dealt = false;
    };

    void OnShuffle();
    void OnHandLaidOut(const PlayerController& seat);
    void OnTileLaid(const HistoryController& history, const DominoController& laid);
    void OnPass(const PlayerController& seat);
    void OnHandEnded();
    void OnGameEnded();
    // Reports the deal, if it is still to be reported.
    void CatchUp();
    void ReportDeal();
    SeatState* StateOf(const PlayerController& seat);
    std::int32_t SeatIndex(const PlayerController* seat) const;
    TraceTotals CurrentTotals() const;

    GameController* _gameController = nullptr;
    std::vector<IMatchTraceListener*> _listeners;
    std::vector<SeatState> _seats;
    std::optional<TraceDeal> _pendingDeal;
    TraceTotals _totals;
    std::int32_t _game = 1;
    std::int32_t _hand = 0;
};

} // namespace Dominoes
