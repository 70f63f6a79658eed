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

// Follows each hand by keeping a little state and comparing it with what the next hook shows. A
// shuffle opens a pending deal, which the seats' first laid-out hands fill in; the next event goes
// through CatchUp, which sends that deal out ahead of it. Later layouts are compared with the tile
// bits held for the seat, and new bits become draws. _totals carries the running totals from deal
// to play to hand end, where the difference is the gain. Attach has to run first, because the
// handlers read _gameController.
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

} // namespace

// The hooks capture this component, so it must stay alive as long as the game may call them. A
// stock, line or seat that is null at this moment is skipped and not looked for again.
void MatchTraceHooks::Attach(GameController& game) {
    _gameController = &game;
    if (auto* tiles = game.tile()) {
        tiles->AddShuffledHook([this] { OnShuffle(); });
    }
    if (auto* history = game.history()) {
        history->AddTileLaidHook(
            [this](const HistoryController& line, const DominoController& laid) { OnTileLaid(line, laid); });
    }
    for (auto* seat : {game.humanPlayer1(), game.blockingAI1(), game.blockingAI2(), game.blockingAI3()}) {
        if (seat == nullptr) {
            continue;
        }
        _seats.push_back({seat});
        seat->AddHandChangedHook([this](const PlayerController& hand) { OnHandLaidOut(hand); });
    }
    game.AddBlockedHook([this](const PlayerController& seat) { OnPass(seat); });
    game.AddHandEndedHook([this] { OnHandEnded(); });
    game.AddGameEndedHook([this] { OnGameEnded(); });
}

// The index is the place in players(), not in _seats, whose order may differ; -1 when the seat is
// not there, as with a null winner.
std::int32_t MatchTraceHooks::SeatIndex(const PlayerController* seat) const {
    const auto players = _gameController->players();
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
    for (const auto* seat : _gameController->players()) {
        totals.push_back(seat->totalscore());
    }
    return totals;
}

void MatchTraceHooks::OnShuffle() {
    CatchUp();
    ++_hand;
    TraceDeal deal;
    deal.game = _game;
    deal.hand = _hand;
    deal.number = _gameController->tile()->DealNumber();
    deal.mode = _gameController->mode();
    // One empty list per player, so OnHandLaidOut can write a hand straight to its seat index.
    deal.hands.resize(_gameController->players().size());
    _pendingDeal = std::move(deal);
    // Only the seat pointer survives: held returns to 0 and dealt to false, so the next layout of
    // the hand is taken as its deal, not as draws.
    for (auto& state : _seats) {
        state = {state.seat};
    }
}

void MatchTraceHooks::OnHandLaidOut(const PlayerController& seat) {
    auto* state = StateOf(seat);
    const auto index = SeatIndex(&seat);
    if (state == nullptr || index < 0) {
        return;
    }
    std::uint32_t held = 0;
    for (const auto* tile : seat.dominoControllers()) {
        held |= BitOf(tile->GetTile());
    }
    if (!state->dealt && _pendingDeal) {
        state->dealt = true;
        state->held = held;
        auto& hand = _pendingDeal->hands[static_cast<std::size_t>(index)];
        hand.clear();
        for (const auto* tile : seat.dominoControllers()) {
            hand.push_back(tile->GetTile());
        }
        // Rebuilt at each seat's deal, so the list left standing is the one read with the last
        // hand dealt, not a boneyard from the middle of the deal.
        _pendingDeal->stock.clear();
        for (const auto& entry : _gameController->tile()->GetStock().Entries()) {
            if (entry.ownership == Rules::Ownership::BoneYard) {
                _pendingDeal->stock.push_back(entry);
            }
        }
        return;
    }
    CatchUp();
    for (const auto* tile : seat.dominoControllers()) {
        // With held at 0b0101 and the hand now at 0b1101, only the tile of bit 3 is new and
        // becomes a draw. Tiles that have left the hand raise nothing here.
        if ((state->held & BitOf(tile->GetTile())) == 0) {
            for (auto* listener : _listeners) {
                listener->OnDraw({index, tile->GetTile()});
            }
        }
    }
    state->held = held;
}

void MatchTraceHooks::OnTileLaid(const HistoryController& history, const DominoController& laid) {
    CatchUp();
    const auto& line = history.GetLine();
    TracePlay play;
    play.seat = _gameController->currentIndex();
    play.tile = laid.GetTile();
    // A lone tile has joined nothing, so the line's put position is passed over and the end reads
    // "first".
    const auto side = line.TileCount() == 1 ? HistoryController::PutPosition::NA : history.putPosition();
    play.end = EndName(side);
    if (const auto* against = history.LastJoined()) {
        play.against = against->GetTile();
    }
    play.spinner = history.spinner() == &laid;
    if (line.Mode() == Rules::GameMode::AllFives) {
        play.count = Rules::AllFivesCount(line);
        play.points = Rules::PointsOfCount(play.count);
    }
    // The controller scores the play right after laying it; the totals are those it is about to show.
    _totals = CurrentTotals();
    // Totals of {10, 25} and a play worth 15 by seat 1 are reported as {10, 40}. Keeping the sum
    // in _totals also stops OnHandEnded from counting these points again.
    if (play.seat >= 0 && static_cast<std::size_t>(play.seat) < _totals.size()) {
        _totals[static_cast<std::size_t>(play.seat)] += play.points;
    }
    play.totals = _totals;
    if (auto* state = play.seat >= 0
                          ? StateOf(*_gameController->players()[static_cast<std::size_t>(play.seat)])
                          : nullptr) {
        state->held &= ~BitOf(laid.GetTile());
    }
    for (auto* listener : _listeners) {
        listener->OnPlay(play);
    }
}

void MatchTraceHooks::OnPass(const PlayerController& seat) {
    CatchUp();
    for (auto* listener : _listeners) {
        listener->OnPass({SeatIndex(&seat)});
    }
}

void MatchTraceHooks::CatchUp() {
    if (_pendingDeal) {
        ReportDeal();
    }
}

void MatchTraceHooks::ReportDeal() {
    // Moved out and cleared before the listeners run, so a hook set off by one of them cannot send
    // the same deal twice.
    auto deal = std::move(*_pendingDeal);
    _pendingDeal.reset();
    deal.leader = _gameController->currentIndex();
    // The baseline for the hand's gain when it ends without a single play.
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

void MatchTraceHooks::OnHandEnded() {
    CatchUp();
    const auto& game = *_gameController;
    TraceHandEnd end;
    end.winner = SeatIndex(game.winner());
    // A winner who went out has an empty hand, so a winner still holding tiles means the line was
    // blocked. Without a winner this stays false and the gain stays 0.
    end.blocked = game.winner() != nullptr && !game.winner()->dominoControllers().empty();
    for (const auto* seat : game.players()) {
        end.pips.push_back(seat->GetHandScore());
    }
    end.totals = CurrentTotals();
    if (end.winner >= 0 && static_cast<std::size_t>(end.winner) < _totals.size()) {
        const auto at = static_cast<std::size_t>(end.winner);
        // Play points are already in _totals, so this is only what came after the last play: 40
        // then and 55 now give a gain of 15.
        end.gain = end.totals[at] - _totals[at];
    }
    _totals = end.totals;
    for (auto* listener : _listeners) {
        listener->OnHandEnd(end);
    }
}

void MatchTraceHooks::OnGameEnded() {
    CatchUp();
    const TraceGameEnd end{SeatIndex(_gameController->winner()), CurrentTotals()};
    // Both counters move on before the listeners run, so GamesEnded() already includes this game
    // when they ask. The event was built first and is not affected.
    ++_game;
    _hand = 0;
    for (auto* listener : _listeners) {
        listener->OnGameEnd(end);
    }
}

} // namespace Dominoes
