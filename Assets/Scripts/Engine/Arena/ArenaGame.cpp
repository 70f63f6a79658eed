// The match flow on values: the same steps, in the same order, as the table's controller and seats take.
#include "Engine/Arena/ArenaGame.h"

#include "Engine/Rules/Scoring.h"
#include "Engine/Rules/Stock.h"

#include <algorithm>
#include <stdexcept>

namespace Dominoes::Arena {

namespace {

using Rules::TileId;

std::string_view EndName(std::optional<Rules::PositionInHistory> end) {
    if (!end) {
        return "first";
    }
    switch (*end) {
    case Rules::PositionInHistory::Left:
        return "left";
    case Rules::PositionInHistory::Right:
        return "right";
    case Rules::PositionInHistory::Upper:
        return "up";
    case Rules::PositionInHistory::Lower:
        break;
    }
    return "down";
}

std::vector<Rules::Tile> TilesOf(std::span<const TileId> ids) {
    std::vector<Rules::Tile> tiles;
    tiles.reserve(ids.size());
    for (const auto id : ids) {
        tiles.push_back(Rules::DealtTile(id));
    }
    return tiles;
}

} // namespace

ArenaGame::ArenaGame(Rules::GameMode mode, std::array<IArenaSeat*, SEATS> seats)
    : _mode(mode), _seats(seats), _line(mode) {
    _keepFullLine =
        std::any_of(seats.begin(), seats.end(), [](const IArenaSeat* s) { return s->NeedsFullLine(); });
    _full.line = Rules::Line(mode);
}

SeatView ArenaGame::ViewOf(std::int32_t seat) const {
    const auto at = static_cast<std::size_t>(seat);
    return SeatView{seat,
                    _mode,
                    _hands[at],
                    _held[at],
                    _line,
                    _keepFullLine ? &_full : nullptr,
                    static_cast<std::int32_t>(_hands[1 - at].size()),
                    Rules::NUMTILE - _stockNext,
                    _scores,
                    _totals,
                    WIN_SCORE};
}

void ArenaGame::TellAll(const SeenEvent& event) {
    for (std::int32_t seat = 0; seat < SEATS; ++seat) {
        _seats[static_cast<std::size_t>(seat)]->Observe(event, ViewOf(seat));
    }
}

bool ArenaGame::HasPlayable(std::int32_t seat) const {
    return (_held[static_cast<std::size_t>(seat)] & _line.Playable()) != 0;
}

std::int32_t ArenaGame::Pips(std::int32_t seat) const {
    std::int32_t pips = 0;
    for (const auto id : _hands[static_cast<std::size_t>(seat)]) {
        pips += Rules::PipsOfTile(id);
    }
    return pips;
}

GameOutcome ArenaGame::Play(std::uint64_t gameSeed, std::int32_t gameNumber) {
    GameOutcome outcome;
    _totals = {};
    auto deals = Rules::DealNumberSource(gameSeed);
    bool newGame = true;
    std::int32_t winner = 0;
    for (std::int32_t hand = 1; hand <= MAX_HANDS; ++hand) {
        const auto number = Rules::NextDealNumber(deals);
        DealHand(number);
        ++outcome.hands;
        const auto leader = newGame ? FindStartHandPlayer() : winner;
        for (std::int32_t seat = 0; seat < SEATS; ++seat) {
            _seats[static_cast<std::size_t>(seat)]->OnHandStart(ViewOf(seat), newGame, leader);
        }
        ReportDeal(gameNumber, hand, number, leader);
        std::int32_t seat = leader;
        for (bool opening = newGame;; opening = false, seat = 1 - seat) {
            if (TakeTurn(seat, opening) == Turn::Passed) {
                _blocked[static_cast<std::size_t>(seat)] = true;
                if (_blocked[0] && _blocked[1]) {
                    winner = ScoreBlocked(outcome);
                    break;
                }
                continue;
            }
            // The game's end is tested before the hand's, after every tile laid.
            if (const auto first = Rules::GameWinner(std::span<const std::int32_t>(_totals), WIN_SCORE)) {
                outcome.winner = *first;
                outcome.totals = _totals;
                if (_listener != nullptr) {
                    _listener->OnGameEnd({outcome.winner, Totals()});
                }
                return outcome;
            }
            if (_hands[static_cast<std::size_t>(seat)].empty()) {
                ScoreDomino(seat);
                winner = seat;
                break;
            }
        }
        newGame = false;
    }
    outcome.winner = -1;
    outcome.totals = _totals;
    return outcome;
}

void ArenaGame::DealHand(Rules::DealNumber number) {
    _line = Rules::CompactLine(_mode);
    if (_keepFullLine) {
        _full.line.ResetHand();
    }
    _stock = Rules::DealOrder(number);
    _stockNext = 0;
    _scores = {};
    _blocked = {};
    for (std::size_t seat = 0; seat < SEATS; ++seat) {
        _hands[seat].clear();
        _held[seat] = 0;
    }
    // Seats take their seven in turn, each told once its own are in.
    for (std::int32_t seat = 0; seat < SEATS; ++seat) {
        const auto at = static_cast<std::size_t>(seat);
        for (std::int32_t i = 0; i < Rules::NUMDEAL; ++i) {
            const auto id = _stock[static_cast<std::size_t>(_stockNext++)];
            _hands[at].push_back(id);
            _held[at] |= Rules::BitOf(id);
        }
        _seats[at]->OnTileTaken(ViewOf(seat));
    }
}

std::int32_t ArenaGame::FindStartHandPlayer() const {
    const auto highestDouble = [this](std::int32_t seat) {
        std::int32_t best = Rules::NoValue;
        for (const auto id : _hands[static_cast<std::size_t>(seat)]) {
            if (Rules::IsDoubleTile(id)) {
                best = std::max<std::int32_t>(best, Rules::PIPS_OF[id].low);
            }
        }
        return best;
    };
    // The highest double leads; without one, seat 0 does.
    return highestDouble(1) > highestDouble(0) ? 1 : 0;
}

ArenaGame::Turn ArenaGame::TakeTurn(std::int32_t seat, bool newGame) {
    auto& player = *_seats[static_cast<std::size_t>(seat)];
    const bool stuck = !newGame && !_line.IsEmpty() && !HasPlayable(seat);
    std::optional<ArenaWay> way;
    if (!stuck || (_mode != Rules::GameMode::Block && DrawUntilPlayable(seat))) {
        way = player.Choose(ViewOf(seat), newGame);
    }
    if (!way) {
        player.OnPass(ViewOf(seat));
        TellAll({SeenEvent::Kind::Pass, seat, Rules::NoTileId, std::nullopt});
        if (_listener != nullptr) {
            _listener->OnPass({seat});
        }
        return Turn::Passed;
    }
    Lay(seat, *way);
    return Turn::Played;
}

bool ArenaGame::DrawUntilPlayable(std::int32_t seat) {
    const auto at = static_cast<std::size_t>(seat);
    while (!HasPlayable(seat)) {
        if (_stockNext >= Rules::NUMTILE) {
            return false;
        }
        TellAll({SeenEvent::Kind::Draw, seat, Rules::NoTileId, std::nullopt});
        const auto id = _stock[static_cast<std::size_t>(_stockNext++)];
        _hands[at].push_back(id);
        _held[at] |= Rules::BitOf(id);
        if (_listener != nullptr) {
            _listener->OnDraw({seat, Rules::DealtTile(id)});
        }
        _seats[at]->OnTileTaken(ViewOf(seat));
    }
    return true;
}

void ArenaGame::Lay(std::int32_t seat, const ArenaWay& way) {
    const auto at = static_cast<std::size_t>(seat);
    auto& hand = _hands[at];
    const auto held = std::find(hand.begin(), hand.end(), way.tile);
    const auto end = _line.EndFor(way.tile, way.place);
    if (held == hand.end() || (way.place != Rules::NoTileId && !end) ||
        (way.place == Rules::NoTileId && !_line.IsEmpty())) {
        throw std::logic_error("an arena seat chose a way it cannot play");
    }
    const auto laid = _line.LaidTile(way.tile, end);
    if (_keepFullLine) {
        const auto place = way.place == Rules::NoTileId ? Rules::NoTile : _full.indexOf[way.place];
        _full.indexOf[way.tile] = _full.line.Add(laid, place);
    }
    _line.Play(way.tile, way.place);
    _laidAs[way.tile] = laid;
    hand.erase(static_cast<std::size_t>(held - hand.begin()));
    _held[at] &= ~Rules::BitOf(way.tile);
    _blocked[at] = false;
    if (_mode == Rules::GameMode::AllFives) {
        const auto points = Rules::PointsOfCount(_line.AllFivesCount());
        _scores[at] += points;
        _totals[at] += points;
    }
    ReportPlay(seat, way, end, _line.Spinner() == way.tile);
    TellAll({SeenEvent::Kind::Play, seat, way.tile, end});
}

void ArenaGame::ScoreDomino(std::int32_t seat) {
    const auto gain = Pips(0) + Pips(1);
    _scores[static_cast<std::size_t>(seat)] += gain;
    _totals[static_cast<std::size_t>(seat)] += gain;
    ReportHandEnd(false, seat, gain);
}

std::int32_t ArenaGame::ScoreBlocked(GameOutcome& outcome) {
    const std::array<std::int32_t, SEATS> pips{Pips(0), Pips(1)};
    constexpr std::array<bool, SEATS> inGame{true, true};
    const auto result = Rules::BlockedHandResult(pips, inGame);
    const auto winner = result ? result->winner : 0;
    const auto gain = (result ? result->totalPips : 0) - pips[static_cast<std::size_t>(winner)];
    _scores[static_cast<std::size_t>(winner)] += gain;
    _totals[static_cast<std::size_t>(winner)] += gain;
    ++outcome.blockedHands;
    ReportHandEnd(true, winner, gain);
    return winner;
}

void ArenaGame::ReportDeal(std::int32_t gameNumber, std::int32_t hand, Rules::DealNumber number,
                           std::int32_t leader) {
    if (_listener == nullptr) {
        return;
    }
    TraceDeal deal;
    deal.game = gameNumber;
    deal.hand = hand;
    deal.number = number;
    deal.mode = _mode;
    deal.leader = leader;
    for (const auto& held : _hands) {
        deal.hands.push_back(TilesOf(held.Items()));
    }
    deal.stock = TilesOf(std::span<const TileId>(_stock).subspan(static_cast<std::size_t>(_stockNext)));
    _listener->OnDeal(deal);
}

void ArenaGame::ReportPlay(std::int32_t seat, const ArenaWay& way,
                           std::optional<Rules::PositionInHistory> end, bool spinner) {
    if (_listener == nullptr) {
        return;
    }
    TracePlay play;
    play.seat = seat;
    play.tile = _laidAs[way.tile];
    play.end = EndName(end);
    if (end) {
        play.against = _laidAs[way.place];
    }
    play.spinner = spinner;
    if (_mode == Rules::GameMode::AllFives) {
        play.count = _line.AllFivesCount();
        play.points = Rules::PointsOfCount(play.count);
    }
    play.totals = Totals();
    _listener->OnPlay(play);
}

void ArenaGame::ReportHandEnd(bool blocked, std::int32_t winner, std::int32_t gain) {
    if (_listener == nullptr) {
        return;
    }
    _listener->OnHandEnd({blocked, winner, {Pips(0), Pips(1)}, gain, Totals()});
}

} // namespace Dominoes::Arena
