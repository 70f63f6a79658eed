// Trace events from the table's existing hooks. A deal is reported once the leader is known (at the first
// thing that happens in the hand, or at the end of the frame), so it always comes first.
#include "Engine/Controller/MatchTraceHooks.h"

#include "Engine/Controller/GameController.h"
#include "Engine/Controller/HistoryController.h"
#include "Engine/Controller/TileController.h"
#include "Engine/Rules/Scoring.h"
#include "Players/PlayerController.h"

#include <algorithm>
#include <array>

namespace Dominoes {

namespace {

std::uint32_t BitOf(const Rules::Tile& tile) {
    const auto index = Rules::SpriteIndexOf(tile.FirstValue(), tile.SecondValue());
    return index < 0 ? 0U : 1U << static_cast<unsigned>(index);
}

std::string_view EndName(HistoryController::PutPosition side) {
    switch (side) {
    case HistoryController::PutPosition::Left:
        return "left";
    case HistoryController::PutPosition::Right:
        return "right";
    case HistoryController::PutPosition::Up:
        return "up";
    case HistoryController::PutPosition::Down:
        return "down";
    case HistoryController::PutPosition::NA:
        break;
    }
    return "first";
}

// The end tile the laid tile joined: its neighbour on the side it was added to (the spinner heads both
// arms, so an arm's first tile finds it there too).
const DominoController* Against(const HistoryController& history, HistoryController::PutPosition side) {
    const auto& horizontal = history.horizontalDominoes;
    const auto& vertical = history.verticalDominoes;
    switch (side) {
    case HistoryController::PutPosition::Left:
        return horizontal.size() > 1 ? horizontal[1] : nullptr;
    case HistoryController::PutPosition::Right:
        return horizontal.size() > 1 ? horizontal[horizontal.size() - 2] : nullptr;
    case HistoryController::PutPosition::Up:
        return vertical.size() > 1 ? vertical[1] : nullptr;
    case HistoryController::PutPosition::Down:
        return vertical.size() > 1 ? vertical[vertical.size() - 2] : nullptr;
    case HistoryController::PutPosition::NA:
        break;
    }
    return nullptr;
}

} // namespace

void MatchTraceHooks::Attach(GameController& game, IMatchDialogs& next) {
    _gameController = &game;
    _next = &next;
    game.dialogs = this;
    _relay.emplace(game, [this](PlayerController& seat) { OnReportedBlocked(seat); });
    if (auto* tiles = game.tile) {
        tiles->onShuffle = [this, before = std::move(tiles->onShuffle)] {
            if (before) {
                before();
            }
            OnShuffle();
        };
    }
    if (auto* history = game.history) {
        history->layoutBoard = [this, before = std::move(history->layoutBoard)](HistoryController& line,
                                                                                DominoController& laid) {
            if (before) {
                before(line, laid);
            }
            OnTileLaid(line, laid);
        };
    }
    for (auto* seat : std::array{game.humanPlayer1, game.blockingAI1, game.blockingAI2, game.blockingAI3}) {
        if (seat == nullptr) {
            continue;
        }
        _seats.push_back({seat});
        seat->layoutHand = [this, before = std::move(seat->layoutHand)](PlayerController& hand) {
            if (before) {
                before(hand);
            }
            OnHandLaidOut(hand);
        };
    }
}

std::int32_t MatchTraceHooks::SeatIndex(const PlayerController* seat) const {
    const auto& players = _gameController->players;
    const auto found = std::find(players.begin(), players.end(), seat);
    return found == players.end() ? -1 : static_cast<std::int32_t>(found - players.begin());
}

MatchTraceHooks::SeatState* MatchTraceHooks::StateOf(const PlayerController& seat) {
    const auto found =
        std::find_if(_seats.begin(), _seats.end(), [&](const auto& s) { return s.seat == &seat; });
    return found == _seats.end() ? nullptr : &*found;
}

TraceTotals MatchTraceHooks::CurrentTotals() const {
    TraceTotals totals;
    for (const auto* seat : _gameController->players) {
        totals.push_back(seat->totalscore);
    }
    return totals;
}

void MatchTraceHooks::StandInFrontOfSeats() {
    for (const auto& state : _seats) {
        if (state.seat->gameController == _gameController) {
            state.seat->gameController = &*_relay;
        }
    }
}

void MatchTraceHooks::OnShuffle() {
    CatchUp();
    StandInFrontOfSeats();
    ++_hand;
    TraceDeal deal;
    deal.game = _game;
    deal.hand = _hand;
    deal.number = _gameController->tile->DealNumber();
    deal.mode = _gameController->mode;
    deal.hands.resize(_gameController->players.size());
    _pendingDeal = std::move(deal);
    for (auto& state : _seats) {
        state = {state.seat};
    }
}

void MatchTraceHooks::OnHandLaidOut(PlayerController& seat) {
    auto* state = StateOf(seat);
    const auto index = SeatIndex(&seat);
    if (state == nullptr || index < 0) {
        return;
    }
    std::uint32_t held = 0;
    for (const auto* tile : seat.dominoControllers) {
        held |= BitOf(*tile);
    }
    if (!state->dealt && _pendingDeal) {
        state->dealt = true;
        state->held = held;
        auto& hand = _pendingDeal->hands[static_cast<std::size_t>(index)];
        hand.clear();
        for (const auto* tile : seat.dominoControllers) {
            hand.push_back(tile->GetTile());
        }
        _pendingDeal->stock.clear();
        for (const auto& entry : _gameController->tile->GetStock().Entries()) {
            if (entry.ownership == Rules::Ownership::BoneYard) {
                _pendingDeal->stock.push_back(entry);
            }
        }
        return;
    }
    CatchUp();
    for (const auto* tile : seat.dominoControllers) {
        if ((state->held & BitOf(*tile)) == 0) {
            for (auto* listener : _listeners) {
                listener->OnDraw({index, tile->GetTile()});
            }
        }
    }
    state->held = held;
}

void MatchTraceHooks::OnTileLaid(HistoryController& history, DominoController& laid) {
    CatchUp();
    const auto& line = history.GetLine();
    TracePlay play;
    play.seat = _gameController->currentIndex;
    play.tile = laid.GetTile();
    const auto side = line.TileCount() == 1 ? HistoryController::PutPosition::NA : history.putPosition;
    play.end = EndName(side);
    if (const auto* against = Against(history, side)) {
        play.against = against->GetTile();
    }
    play.spinner = history.spinner == &laid;
    if (line.Mode() == Rules::GameMode::AllFives) {
        play.count = Rules::AllFivesCount(line);
        play.points = Rules::PointsOfCount(play.count);
    }
    // The controller scores the play right after laying it; the totals are those it is about to show.
    _totals = CurrentTotals();
    if (play.seat >= 0 && static_cast<std::size_t>(play.seat) < _totals.size()) {
        _totals[static_cast<std::size_t>(play.seat)] += play.points;
    }
    play.totals = _totals;
    if (auto* state = play.seat >= 0 ? StateOf(*_gameController->players[static_cast<std::size_t>(play.seat)])
                                     : nullptr) {
        state->held &= ~BitOf(laid);
    }
    for (auto* listener : _listeners) {
        listener->OnPlay(play);
    }
}

void MatchTraceHooks::OnReportedBlocked(PlayerController& seat) {
    const auto index = SeatIndex(&seat);
    const auto& game = *_gameController;
    // The controller takes no report once the hand is over: a late one is no pass.
    if (index < 0 || game.endGame || game.endRound || game.IsEndingRoutineRunning()) {
        return;
    }
    CatchUp();
    for (auto* listener : _listeners) {
        listener->OnPass({index});
    }
}

void MatchTraceHooks::CatchUp() {
    if (_pendingDeal) {
        ReportDeal();
    }
}

void MatchTraceHooks::ReportDeal() {
    auto deal = std::move(*_pendingDeal);
    _pendingDeal.reset();
    deal.leader = _gameController->currentIndex;
    _totals = CurrentTotals();
    for (auto* listener : _listeners) {
        listener->OnDeal(deal);
    }
}

void MatchTraceHooks::LateUpdate() {
    if (_gameController != nullptr) {
        CatchUp();
    }
}

void MatchTraceHooks::ShowEndRoundDialog(GameController& game) {
    CatchUp();
    TraceHandEnd end;
    end.winner = SeatIndex(game.winner);
    end.blocked = game.winner != nullptr && !game.winner->dominoControllers.empty();
    for (const auto* seat : game.players) {
        end.pips.push_back(seat->GetHandScore());
    }
    end.totals = CurrentTotals();
    if (end.winner >= 0 && static_cast<std::size_t>(end.winner) < _totals.size()) {
        const auto at = static_cast<std::size_t>(end.winner);
        end.gain = end.totals[at] - _totals[at];
    }
    _totals = end.totals;
    for (auto* listener : _listeners) {
        listener->OnHandEnd(end);
    }
    _next->ShowEndRoundDialog(game);
}

void MatchTraceHooks::ShowResultDialog(GameController& game) {
    CatchUp();
    const TraceGameEnd end{SeatIndex(game.winner), CurrentTotals()};
    ++_game;
    _hand = 0;
    for (auto* listener : _listeners) {
        listener->OnGameEnd(end);
    }
    _next->ShowResultDialog(game);
}

void MatchTraceHooks::ShowPauseDialog(GameController& game) {
    _next->ShowPauseDialog(game);
}

} // namespace Dominoes
