// The match flow on values: the same steps, in the same order, as the table's controller and seats take.
#include "Engine/Arena/ArenaGame.h"

#include "Engine/Rules/Scoring.h"
#include "Engine/Rules/Stock.h"

#include <algorithm>
#include <stdexcept>

namespace Dominoes::Arena {

namespace {

using Rules::TileId;

// Plays hands on one shared table state until a seat wins or the hand limit is hit. Play drives
// it: DealHand resets the table and fills both hands, then TakeTurn alternates between the seats,
// drawing if needed and passing the seat's choice to Lay. Lay is where a tile leaves a hand for
// the line, and the two Score methods close a hand and add its points. Seats and the trace
// listener are called along the way and see the table as it stands at that moment, so the order of
// updates and calls matters.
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
    // Lower shares the final return, so a value with no case of its own also reads as "down".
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

// The seats are borrowed, not owned: they must be non-null, as they are asked here about the full
// line, and must outlive the game.
ArenaGame::ArenaGame(Rules::GameMode mode, std::array<IArenaSeat*, SEATS> seats) : _seats(seats) {
    _table.mode = mode;
    _table.winScore = WIN_SCORE;
    _table.line = Rules::CompactLine(mode);
    _table.keepFullLine =
        std::any_of(seats.begin(), seats.end(), [](const IArenaSeat* s) { return s->NeedsFullLine(); });
    _table.full.line = Rules::Line(mode);
}

void ArenaGame::TellAll(const SeenEvent& event) {
    for (const auto seat : _observers) {
        _seats[static_cast<std::size_t>(seat)]->Observe(event, ViewOf(seat));
    }
}

bool ArenaGame::HasPlayable(std::int32_t seat) const {
    return (_table.held[static_cast<std::size_t>(seat)] & _table.line.Playable()) != 0;
}

std::int32_t ArenaGame::Pips(std::int32_t seat) const {
    std::int32_t pips = 0;
    for (const auto id : _table.hands[static_cast<std::size_t>(seat)]) {
        pips += Rules::PipsOfTile(id);
    }
    return pips;
}

// Totals restart here and DealHand resets the rest of the table, so one object can play several
// games in a row. The same seed gives the same sequence of deal numbers.
GameOutcome ArenaGame::Play(std::uint64_t gameSeed, std::int32_t gameNumber) {
    GameOutcome outcome;
    _table.totals = {};
    auto deals = Rules::DealNumberSource(gameSeed);
    bool newGame = true;
    std::int32_t winner = 0;
    for (std::int32_t hand = 1; hand <= MAX_HANDS; ++hand) {
        const auto number = Rules::NextDealNumber(deals);
        DealHand(number);
        ++outcome.hands;
        // Only the first hand looks for a leader in the tiles; later hands are led by the winner
        // of the hand before.
        const auto leader = newGame ? FindStartHandPlayer() : winner;
        for (std::int32_t seat = 0; seat < SEATS; ++seat) {
            _seats[static_cast<std::size_t>(seat)]->OnHandStart(ViewOf(seat), newGame, leader);
        }
        ReportDeal(gameNumber, hand, number, leader);
        std::int32_t seat = leader;
        // The step also runs on continue, so a pass hands the turn over just as a laid tile does,
        // and opening holds for the first turn of the first hand only.
        for (bool opening = newGame;; opening = false, seat = 1 - seat) {
            if (TakeTurn(seat, opening) == Turn::Passed) {
                // The flag stays up until this seat lays a tile. If seat 0 passes, seat 1 lays,
                // seat 0 passes again and then seat 1 passes, both flags are up and the hand is
                // blocked.
                _blocked[static_cast<std::size_t>(seat)] = true;
                if (_blocked[0] && _blocked[1]) {
                    winner = ScoreBlocked(outcome);
                    break;
                }
                continue;
            }
            // The game's end is tested before the hand's, after every tile laid.
            const bool reached = _table.totals[0] >= WIN_SCORE || _table.totals[1] >= WIN_SCORE;
            // Points for going out or for a blocked hand are added after this test. A total that
            // reaches 100 that way ends the game only after a tile is laid in the next hand, which
            // is then counted in outcome.hands. If GameWinner names nobody, play goes on.
            if (const auto first =
                    reached ? Rules::GameWinner(std::span<const std::int32_t>(_table.totals), WIN_SCORE)
                            : std::nullopt) {
                outcome.winner = *first;
                outcome.totals = _table.totals;
                if (_listener != nullptr) {
                    _listener->OnGameEnd({outcome.winner, Totals()});
                }
                return outcome;
            }
            if (_table.hands[static_cast<std::size_t>(seat)].empty()) {
                ScoreDomino(seat);
                winner = seat;
                break;
            }
        }
        newGame = false;
    }
    // Reached only when the hand limit runs out; the totals are kept, but the listener gets no
    // OnGameEnd.
    outcome.winner = -1;
    outcome.totals = _table.totals;
    return outcome;
}

// Clears what belongs to one hand, including the hand scores and pass flags; the game totals carry
// over.
void ArenaGame::DealHand(Rules::DealNumber number) {
    _table.line = Rules::CompactLine(_table.mode);
    if (_table.keepFullLine) {
        _table.full.line.ResetHand();
    }
    _table.stock = Rules::DealOrder(number);
    _table.stockNext = 0;
    _table.scores = {};
    _blocked = {};
    for (std::size_t seat = 0; seat < SEATS; ++seat) {
        _table.hands[seat].clear();
        _table.held[seat] = 0;
    }
    // Seats take their seven in turn, each told once its own are in.
    for (std::int32_t seat = 0; seat < SEATS; ++seat) {
        const auto at = static_cast<std::size_t>(seat);
        for (std::int32_t i = 0; i < Rules::NUMDEAL; ++i) {
            // stockNext is the index of the next undealt tile. With seven tiles each, seat 0 gets
            // 0 to 6, seat 1 gets 7 to 13, and drawing starts at 14.
            const auto id = _table.stock[static_cast<std::size_t>(_table.stockNext++)];
            _table.hands[at].push_back(id);
            _table.held[at] |= Rules::BitOf(id);
        }
        _seats[at]->OnTileTaken(ViewOf(seat));
    }
}

std::int32_t ArenaGame::FindStartHandPlayer() const {
    const auto highestDouble = [this](std::int32_t seat) {
        std::int32_t best = Rules::NoValue;
        for (const auto id : _table.hands[static_cast<std::size_t>(seat)]) {
            if (Rules::IsDoubleTile(id)) {
                // Both halves of a double are equal, so the low one ranks it. A hand without
                // doubles keeps NoValue.
                best = std::max<std::int32_t>(best, Rules::PIPS_OF[id].low);
            }
        }
        return best;
    };
    // The highest double leads; without one, seat 0 does.
    return highestDouble(1) > highestDouble(0) ? 1 : 0;
}

// A seat with a playable tile chooses at once. A stuck seat passes straight away in Block, and in
// the other modes draws first and chooses only if a drawn tile fits. An empty answer from Choose
// also counts as a pass.
ArenaGame::Turn ArenaGame::TakeTurn(std::int32_t seat, bool newGame) {
    auto& player = *_seats[static_cast<std::size_t>(seat)];
    // An empty line takes any tile, so the leader must not be treated as stuck and sent to draw.
    const bool stuck = !newGame && !_table.line.IsEmpty() && !HasPlayable(seat);
    std::optional<ArenaWay> way;
    if (!stuck || (_table.mode != Rules::GameMode::Block && DrawUntilPlayable(seat))) {
        // Built after the draws, so the view holds the drawn tiles.
        const auto view = ViewOf(seat);
        way = player.Choose(view, newGame);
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

// Draws one tile at a time and stops at the first that fits. False means the stock ran out; the
// tiles drawn so far stay in the hand.
bool ArenaGame::DrawUntilPlayable(std::int32_t seat) {
    const auto at = static_cast<std::size_t>(seat);
    while (!HasPlayable(seat)) {
        if (_table.stockNext >= Rules::NUMTILE) {
            return false;
        }
        if (!_observers.empty()) {
            TellAll({SeenEvent::Kind::Draw, seat, Rules::NoTileId, std::nullopt});
        }
        const auto id = _table.stock[static_cast<std::size_t>(_table.stockNext++)];
        _table.hands[at].push_back(id);
        // The bit mask must change together with the hand list: HasPlayable reads only the mask,
        // so a missed bit would keep the loop drawing.
        _table.held[at] |= Rules::BitOf(id);
        if (_listener != nullptr) {
            _listener->OnDraw({seat, Rules::DealtTile(id)});
        }
        _seats[at]->OnTileTaken(ViewOf(seat));
    }
    return true;
}

void ArenaGame::Lay(std::int32_t seat, const ArenaWay& way) {
    const auto at = static_cast<std::size_t>(seat);
    auto& hand = _table.hands[at];
    const auto held = std::find(hand.begin(), hand.end(), way.tile);
    const auto end = _table.line.EndFor(way.tile, way.place);
    // Refuses a tile the seat does not hold, a place where the tile does not fit, and a missing
    // place once the line has begun. The test comes before any change, so a refused way leaves the
    // table as it was.
    if (held == hand.end() || (way.place != Rules::NoTileId && !end) ||
        (way.place == Rules::NoTileId && !_table.line.IsEmpty())) {
        throw std::logic_error("an arena seat chose a way it cannot play");
    }
    // How the tile lies matters only to the full line and the trace.
    if (_table.keepFullLine || _listener != nullptr) {
        // Worked out before the compact line takes the tile, because laying it changes the ends
        // that LaidTile looks at.
        const auto laid = _table.line.LaidTile(way.tile, end);
        if (_table.keepFullLine) {
            // The full line has its own indices, so the neighbour's tile id is translated through
            // indexOf, which was filled when that neighbour was laid.
            const auto place = way.place == Rules::NoTileId ? Rules::NoTile : _table.full.indexOf[way.place];
            _table.full.indexOf[way.tile] = _table.full.line.Add(laid, place);
        }
        _laidAs[way.tile] = laid;
    }
    if (end) {
        _table.line.Lay(way.tile, *end);
    } else {
        _table.line.Open(way.tile);
    }
    hand.erase(static_cast<std::size_t>(held - hand.begin()));
    _table.held[at] &= ~Rules::BitOf(way.tile);
    _blocked[at] = false;
    if (_table.mode == Rules::GameMode::AllFives) {
        // Counted with the new tile already on the line, so the points go to the seat that laid
        // it.
        const auto points = Rules::PointsOfCount(_table.line.AllFivesCount());
        _table.scores[at] += points;
        _table.totals[at] += points;
    }
    if (_listener != nullptr) {
        ReportPlay(seat, way, end, _table.line.Spinner() == way.tile);
    }
    if (!_observers.empty()) {
        TellAll({SeenEvent::Kind::Play, seat, way.tile, end});
    }
}

void ArenaGame::ScoreDomino(std::int32_t seat) {
    // The seat that went out has an empty hand and adds 0, so with 17 pips left opposite the gain
    // is 0 + 17 = 17.
    const auto gain = Pips(0) + Pips(1);
    _table.scores[static_cast<std::size_t>(seat)] += gain;
    _table.totals[static_cast<std::size_t>(seat)] += gain;
    ReportHandEnd(false, seat, gain);
}

std::int32_t ArenaGame::ScoreBlocked(GameOutcome& outcome) {
    const std::array<std::int32_t, SEATS> pips{Pips(0), Pips(1)};
    constexpr std::array<bool, SEATS> inGame{true, true};
    const auto result = Rules::BlockedHandResult(pips, inGame);
    const auto winner = result ? result->winner : 0;
    // The winner's own pips are taken off: a totalPips of 30 with 12 in the winner's hand gives
    // 18.
    const auto gain = (result ? result->totalPips : 0) - pips[static_cast<std::size_t>(winner)];
    _table.scores[static_cast<std::size_t>(winner)] += gain;
    _table.totals[static_cast<std::size_t>(winner)] += gain;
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
    deal.mode = _table.mode;
    deal.leader = leader;
    for (const auto& held : _table.hands) {
        deal.hands.push_back(TilesOf(held.Items()));
    }
    // Only the undealt rest of the stock is reported, so this has to run before the first draw of
    // the hand.
    deal.stock =
        TilesOf(std::span<const TileId>(_table.stock).subspan(static_cast<std::size_t>(_table.stockNext)));
    _listener->OnDeal(deal);
}

void ArenaGame::ReportPlay(std::int32_t seat, const ArenaWay& way,
                           std::optional<Rules::PositionInHistory> end, bool spinner) {
    if (_listener == nullptr) {
        return;
    }
    TracePlay play;
    play.seat = seat;
    // Lay fills _laidAs for this tile before reporting it whenever a listener is set.
    play.tile = _laidAs[way.tile];
    play.end = EndName(end);
    if (end) {
        // way.place is a usable index only when there is an end; the opening tile has no
        // neighbour.
        play.against = _laidAs[way.place];
    }
    play.spinner = spinner;
    if (_table.mode == Rules::GameMode::AllFives) {
        play.count = _table.line.AllFivesCount();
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
