// The JSON form of each trace event; tiles in hands and the stock as [upper, lower], laid tiles as
// [left, right, upper, lower].
#include "Engine/Controller/MatchTraceWriter.h"

#include <nlohmann/json.hpp>

namespace Dominoes {

namespace {

using Json = nlohmann::ordered_json;

// Builds one JSON object per trace event and puts it on the stream as a single line. Each handler
// lists its members as name and value pairs, which the library turns into an object, and the
// ordered JSON type keeps them in the order written. The stream is held by reference, so it must
// outlive the writer, and it is not flushed here.
Json InHand(const Rules::Tile& tile) {
    return Json::array({tile.FirstValue(), tile.SecondValue()});
}

// All four values are written because the unused pair tells how the tile lies: 3 and 5 laid left
// to right give [3,5,-1,-1].
Json AsLaid(const Rules::Tile& tile) {
    return Json::array({tile.leftValue, tile.rightValue, tile.upperValue, tile.lowerValue});
}

Json InHand(const std::vector<Rules::Tile>& tiles) {
    // Starting from an explicit array makes an empty hand or stock come out as [] rather than
    // null.
    auto list = Json::array();
    for (const auto& tile : tiles) {
        list.push_back(InHand(tile));
    }
    return list;
}

} // namespace

MatchTraceWriter::MatchTraceWriter(std::ostream& out, std::vector<std::string> seats)
    : _out(out), _seats(std::move(seats)) {}

std::string_view MatchTraceWriter::ModeName(Rules::GameMode mode) {
    switch (mode) {
    case Rules::GameMode::AllFives:
        return "allfives";
    case Rules::GameMode::Block:
        return "block";
    case Rules::GameMode::Draw:
        break;
    }
    // Draw leaves the switch and ends here, as would a value outside the enum, so a name is
    // returned in every case.
    return "draw";
}

void MatchTraceWriter::OnDeal(const TraceDeal& deal) {
    auto hands = Json::array();
    for (const auto& hand : deal.hands) {
        hands.push_back(InHand(hand));
    }
    const Json event = {{"event", "deal"},
                        {"game", deal.game},
                        {"hand", deal.hand},
                        {"number", deal.number},
                        {"mode", ModeName(deal.mode)},
                        {"seats", _seats},
                        {"leader", deal.leader},
                        {"hands", hands},
                        {"stock", InHand(deal.stock)}};
    // dump() without an indent adds no line breaks and escapes those inside strings, so one event
    // stays on one line.
    _out << event.dump() << '\n';
}

void MatchTraceWriter::OnDraw(const TraceDraw& draw) {
    const Json event = {{"event", "draw"}, {"seat", draw.seat}, {"tile", InHand(draw.tile)}};
    _out << event.dump() << '\n';
}

void MatchTraceWriter::OnPlay(const TracePlay& play) {
    const Json event = {{"event", "play"},
                        {"seat", play.seat},
                        {"tile", AsLaid(play.tile)},
                        {"end", play.end},
                        {"against", play.against ? AsLaid(*play.against) : Json(nullptr)},
                        {"spinner", play.spinner},
                        {"count", play.count},
                        {"points", play.points},
                        {"totals", play.totals}};
    _out << event.dump() << '\n';
}

void MatchTraceWriter::OnPass(const TracePass& pass) {
    const Json event = {{"event", "pass"}, {"seat", pass.seat}};
    _out << event.dump() << '\n';
}

void MatchTraceWriter::OnHandEnd(const TraceHandEnd& end) {
    // The blocked flag becomes a word: "blocked" when the winner still held tiles, "domino"
    // otherwise.
    const Json event = {{"event", "hand_end"},  {"how", end.blocked ? "blocked" : "domino"},
                        {"winner", end.winner}, {"pips", end.pips},
                        {"gain", end.gain},     {"totals", end.totals}};
    _out << event.dump() << '\n';
}

void MatchTraceWriter::OnGameEnd(const TraceGameEnd& end) {
    const Json event = {{"event", "game_end"}, {"winner", end.winner}, {"totals", end.totals}};
    _out << event.dump() << '\n';
}

} // namespace Dominoes
