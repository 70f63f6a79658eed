// Turns what the match controller, its stock, line and seats already report (the shuffle, each tile laid,
// each hand re-laid, each seat blocked, the end-of-hand and result dialogs) into trace events, without a
// line of tracing inside the match flow. It stands in front of the table's dialogs and of the seats'
// reports to the controller, and hands them on.
#pragma once

#include "Engine/Controller/IMatchDialogs.h"
#include "Engine/Controller/MatchTraceEvents.h"
#include "Engine/Controller/MatchTraceRelay.h"
#include "Engine2D/Component.h"

#include <cstdint>
#include <optional>
#include <vector>

class DominoController;
class GameController;
class HistoryController;
class PlayerController;

namespace Dominoes {

class MatchTraceHooks : public Engine2D::Component, public IMatchDialogs {
public:
    // Hooks into `game` and every seat it has been given; `next` shows the dialogs as before. Call before
    // the table's first frame, so the first deal is seen.
    void Attach(GameController& game, IMatchDialogs& next);
    void AddListener(IMatchTraceListener& listener) { _listeners.push_back(&listener); }

    void ShowEndRoundDialog(GameController& game) override;
    void ShowResultDialog(GameController& game) override;
    void ShowPauseDialog(GameController& game) override;

    std::int32_t GamesEnded() const { return _game - 1; }

protected:
    void LateUpdate() override;

private:
    struct SeatState {
        PlayerController* seat = nullptr;
        // The tiles last seen in the hand, one bit per tile of the set.
        std::uint32_t held = 0;
        bool dealt = false;
    };

    void OnShuffle();
    void OnHandLaidOut(PlayerController& seat);
    void OnTileLaid(HistoryController& history, DominoController& laid);
    void OnReportedBlocked(PlayerController& seat);
    // Reports the deal, if it is still to be reported.
    void CatchUp();
    // The seats are told their controller when the table starts; the relay takes its place at each deal.
    void StandInFrontOfSeats();
    void ReportDeal();
    SeatState* StateOf(const PlayerController& seat);
    std::int32_t SeatIndex(const PlayerController* seat) const;
    TraceTotals CurrentTotals() const;

    GameController* _gameController = nullptr;
    IMatchDialogs* _next = nullptr;
    std::vector<IMatchTraceListener*> _listeners;
    std::vector<SeatState> _seats;
    std::optional<TraceDeal> _pendingDeal;
    std::optional<MatchTraceRelay> _relay;
    TraceTotals _totals;
    std::int32_t _game = 1;
    std::int32_t _hand = 0;
};

} // namespace Dominoes
