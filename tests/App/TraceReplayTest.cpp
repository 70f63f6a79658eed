// A trace file read back as a reviewer would, with nothing but the file: every line has exactly the members
// of its kind, and replaying the deal, draws and plays reproduces each play's end tile and count, each pass,
// and the totals of every play and end line.
#include "App/Program.h"
#include "Engine2D/Log.h"
#include "support/FakeEnvironment.h"
#include "support/ScratchFolder.h"

#include <algorithm>
#include <array>
#include <deque>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

using Json = nlohmann::ordered_json;
// As laid: left, right, upper, lower, the unused pair at -1.
using Laid = std::array<int, 4>;
using Pair = std::array<int, 2>;

// Runs a simulation that writes a trace, then rebuilds the table from that file alone and compares
// each line with what the rebuilt table says. Replay::Apply checks a line's members and passes it
// to the method for its kind, which tests the line against the hands, stock, end tiles and totals
// and then updates them. That state carries over from line to line, so lines must be applied in
// file order, beginning with a deal. The small functions before the class read values off a laid
// tile according to how it lies.
constexpr int leftAt = 0;
constexpr int rightAt = 1;
constexpr int upperAt = 2;
constexpr int lowerAt = 3;

// Zero is a blank half and counts as used, so the comparison must be >= 0; with > 0 an upright
// tile with a blank on top would be read from its unused pair.
bool Upright(const Laid& tile) {
    return tile[upperAt] >= 0;
}

// Picks the pair in use: {-1, -1, 6, 4} gives {6, 4}, and {3, 5, -1, -1} gives {3, 5}.
Pair Values(const Laid& tile) {
    return Upright(tile) ? Pair{tile[upperAt], tile[lowerAt]} : Pair{tile[leftAt], tile[rightAt]};
}

// Order is ignored because a tile may be turned when laid: one dealt as [2, 5] can appear on the
// table as 5, 2.
bool Same(Pair a, Pair b) {
    return (a[0] == b[0] && a[1] == b[1]) || (a[0] == b[1] && a[1] == b[0]);
}

bool IsDouble(const Laid& tile) {
    return Values(tile)[0] == Values(tile)[1];
}

// The value an end offers the next tile, and the value a tile laid there turns towards it.
int Outside(const Laid& tile, const std::string& end) {
    // An upright tile on the lower arm leaves its lower half free. One lying across the arm is
    // read by its left half, which for a double equals the right.
    if (end == "down") {
        return Upright(tile) ? tile[lowerAt] : tile[leftAt];
    }
    if (end == "left") {
        return Upright(tile) ? tile[upperAt] : tile[leftAt];
    }
    // A flat {3, 5} offers 5 at the right end, while an upright tile with 6 above 4 offers 6 on
    // the upper arm.
    return Upright(tile) ? tile[upperAt] : (end == "right" ? tile[rightAt] : tile[leftAt]);
}

// The counterpart of Outside: a flat {3, 5} laid at the left end touches its neighbour with 5, and
// from then on Outside offers 3 there.
int Touching(const Laid& tile, const std::string& end) {
    if (end == "left") {
        return Upright(tile) ? tile[upperAt] : tile[rightAt];
    }
    if (end == "right") {
        return Upright(tile) ? tile[upperAt] : tile[leftAt];
    }
    return Upright(tile) ? (end == "up" ? tile[lowerAt] : tile[upperAt]) : tile[leftAt];
}

// The order of the names matters too: Apply collects the keys as they stand in the line, which
// ordered_json preserves, and compares the two lists as sequences.
const std::map<std::string, std::vector<std::string>> members{
    {"deal", {"event", "game", "hand", "number", "mode", "seats", "leader", "hands", "stock"}},
    {"draw", {"event", "seat", "tile"}},
    {"play", {"event", "seat", "tile", "end", "against", "spinner", "count", "points", "totals"}},
    {"pass", {"event", "seat"}},
    {"hand_end", {"event", "how", "winner", "pips", "gain", "totals"}},
    {"game_end", {"event", "winner", "totals"}}};

// The table as the lines describe it: hands, stock, the main line's and the arms' end tiles, and totals.
class Replay {
public:
    void Apply(const Json& event) {
        const std::string kind = event["event"];
        std::vector<std::string> keys;
        for (const auto& [key, value] : event.items()) {
            keys.push_back(key);
        }
        // An unknown kind ends Apply here, before members.at would throw and before the last
        // branch could take the line for a game_end.
        ASSERT_TRUE(members.contains(kind)) << event;
        EXPECT_EQ(keys, members.at(kind)) << event;
        if (kind == "deal") {
            Deal(event);
        } else if (kind == "draw") {
            Draw(event);
        } else if (kind == "play") {
            Play(event);
        } else if (kind == "pass") {
            Pass(event);
        } else if (kind == "hand_end") {
            HandEnd(event);
        } else {
            GameEnd(event);
        }
    }

    // Tallies for the test to read at the end, so that a trace without plays or passes cannot
    // succeed by leaving nothing to check.
    int plays = 0;
    int draws = 0;
    int passes = 0;
    int games = 0;

private:
    // An empty slot means that no tile has been laid there. The spinner is kept apart because the
    // end slots are overwritten as the line grows, while its arms can still open later.
    struct Ends {
        std::optional<Laid> left, right, up, down, spinner;
    };

    void Deal(const Json& event) {
        _allFives = event["mode"] == "allfives";
        _block = event["mode"] == "block";
        _hands.assign(event["hands"].size(), {});
        for (std::size_t seat = 0; seat < _hands.size(); ++seat) {
            for (const auto& tile : event["hands"][seat]) {
                _hands[seat].push_back(tile.get<Pair>());
            }
        }
        _stock.clear();
        for (const auto& tile : event["stock"]) {
            _stock.push_back(tile.get<Pair>());
        }
        // Totals run on from hand to hand and start again at zero only with the first hand of a
        // game; hands, stock and ends are replaced by each deal.
        if (event["hand"] == 1) {
            _totals.assign(_hands.size(), 0);
        }
        _ends = {};
    }

    void Draw(const Json& event) {
        const auto seat = event["seat"].get<std::size_t>();
        const auto tile = event["tile"].get<Pair>();
        EXPECT_FALSE(_block) << "a draw in Block mode";
        // Asked before the tile joins the hand, since the drawn tile may well be the one that
        // fits.
        EXPECT_FALSE(CanPlay(seat)) << "drew while holding a tile that fits: " << event;
        const auto found = std::find_if(_stock.begin(), _stock.end(), [&](Pair p) { return Same(p, tile); });
        // Leaves the method when nothing was found, because erasing the end iterator would be
        // undefined behaviour.
        ASSERT_NE(found, _stock.end()) << "drew a tile the stock did not hold: " << event;
        _stock.erase(found);
        _hands.at(seat).push_back(tile);
        ++draws;
    }

    void Play(const Json& event) {
        const auto seat = event["seat"].get<std::size_t>();
        const auto tile = event["tile"].get<Laid>();
        const std::string end = event["end"];
        // Exactly one pair must be set: the two conditions differ only then, so a tile with both
        // pairs or neither fails.
        EXPECT_NE(Upright(tile), tile[leftAt] >= 0) << "one pair of values is used: " << event;
        TakeFromHand(seat, Values(tile), event);
        if (end == "first") {
            EXPECT_FALSE(_ends.left) << "a second first tile: " << event;
            EXPECT_TRUE(event["against"].is_null());
            // The first tile is the left and the right end at once, which Count recognises by the
            // two slots being equal.
            _ends.left = _ends.right = tile;
        } else {
            auto& slot = EndSlot(end);
            ASSERT_TRUE(slot.has_value()) << "no such end yet: " << event;
            // The line must name the whole tile it joins, with its position, and not merely a
            // matching number.
            EXPECT_EQ(event["against"].get<Laid>(), *slot) << event;
            EXPECT_EQ(Touching(tile, end), Outside(*slot, end)) << "does not match its end: " << event;
            // The slot is a reference into the ends, so this moves the end outwards. It has to
            // follow the two checks, which need the old tile.
            slot = tile;
        }
        if (event["spinner"].get<bool>()) {
            EXPECT_FALSE(_ends.spinner) << "a second spinner: " << event;
            EXPECT_TRUE(IsDouble(tile)) << event;
            _ends.spinner = tile;
        }
        // Counted after the tile is laid, so the new end is included. Outside All Fives the line
        // must report zero.
        const int count = _allFives ? Count() : 0;
        EXPECT_EQ(event["count"], count) << event;
        // A count of 15 scores 15, a count of 12 scores nothing, and a count of 0 scores nothing
        // although it divides by five.
        const int points = count > 0 && count % 5 == 0 ? count : 0;
        EXPECT_EQ(event["points"], points) << event;
        _totals.at(seat) += points;
        EXPECT_EQ(event["totals"].get<std::vector<int>>(), _totals) << event;
        ++plays;
    }

    void Pass(const Json& event) {
        const auto seat = event["seat"].get<std::size_t>();
        EXPECT_FALSE(CanPlay(seat)) << "passed while holding a tile that fits: " << event;
        // Where drawing is allowed, a seat may pass only once the stock is empty; in Block mode
        // the stock may still hold tiles.
        EXPECT_TRUE(_block || _stock.empty()) << "passed without drawing: " << event;
        ++passes;
    }

    void HandEnd(const Json& event) {
        std::vector<int> pips;
        for (const auto& hand : _hands) {
            int sum = 0;
            for (const auto& tile : hand) {
                sum += tile[0] + tile[1];
            }
            pips.push_back(sum);
        }
        EXPECT_EQ(event["pips"].get<std::vector<int>>(), pips);
        const auto winner = event["winner"].get<std::size_t>();
        if (event["how"] == "domino") {
            EXPECT_EQ(pips.at(winner), 0) << event;
        } else {
            // The lowest hand wins a blocked hand, and min_element returns the first of equals:
            // with pips 7, 4, 4 the winner must be seat 1.
            EXPECT_EQ(winner, std::min_element(pips.begin(), pips.end()) - pips.begin()) << event;
        }
        int sum = 0;
        for (const auto p : pips) {
            sum += p;
        }
        // The winner gains what the others still hold: pips 7 and 4 with seat 1 winning give 11 -
        // 4 = 7.
        EXPECT_EQ(event["gain"], sum - pips.at(winner)) << event;
        _totals.at(winner) += sum - pips.at(winner);
        EXPECT_EQ(event["totals"].get<std::vector<int>>(), _totals) << event;
    }

    void GameEnd(const Json& event) {
        EXPECT_EQ(event["totals"].get<std::vector<int>>(), _totals);
        // On equal totals max_element picks the lowest seat, and the line has to agree with that.
        const auto best = std::max_element(_totals.begin(), _totals.end());
        EXPECT_EQ(event["winner"], best - _totals.begin());
        EXPECT_GE(*best, 100);
        ++games;
    }

    void TakeFromHand(std::size_t seat, Pair values, const Json& event) {
        auto& hand = _hands.at(seat);
        const auto found = std::find_if(hand.begin(), hand.end(), [&](Pair p) { return Same(p, values); });
        ASSERT_NE(found, hand.end()) << "played a tile it did not hold: " << event;
        hand.erase(found);
    }

    // Returns a reference so that Play can read the old end and then store the new one. The slot
    // may be empty, which Play treats as an end that does not exist yet.
    std::optional<Laid>& EndSlot(const std::string& end) {
        if (end == "left" || end == "right") {
            return end == "left" ? _ends.left : _ends.right;
        }
        auto& arm = end == "up" ? _ends.up : _ends.down;
        // The spinner stored here is only passing through: Play replaces it with the new tile in
        // the same call. Left in place, it would make Count add an arm that has no tile of its
        // own. Without a spinner the arm stays empty.
        if (!arm && _allFives) {
            // The spinner heads both arms until each has a tile of its own.
            arm = _ends.spinner;
        }
        return arm;
    }

    // The ends a tile may join: the main line's two, and the arms' once a spinner is down in All Fives.
    std::vector<int> OpenValues() {
        std::vector<int> open;
        // Left and right are first filled together by the first tile, so testing one is enough to
        // read both.
        if (_ends.left) {
            open.push_back(Outside(*_ends.left, "left"));
            open.push_back(Outside(*_ends.right, "right"));
        }
        if (_allFives && _ends.spinner) {
            // The spinner stands in for a bare arm by value, without being stored as EndSlot does,
            // so asking what is open leaves the ends unchanged.
            open.push_back(Outside(_ends.up.value_or(*_ends.spinner), "up"));
            open.push_back(Outside(_ends.down.value_or(*_ends.spinner), "down"));
        }
        return open;
    }

    bool CanPlay(std::size_t seat) {
        const auto open = OpenValues();
        // Either half may match. Before the first tile nothing is open, so the answer is false
        // whatever the hand holds.
        return std::any_of(_hands.at(seat).begin(), _hands.at(seat).end(), [&](Pair tile) {
            return std::find(open.begin(), open.end(), tile[0]) != open.end() ||
                   std::find(open.begin(), open.end(), tile[1]) != open.end();
        });
    }

    // A double at an end counts both halves; the spinner's bare arms count nothing.
    int Count() const {
        // For example, a flat 6-3 at the left counts 6 and an upright 4-4 at the right counts 8,
        // making 14; an upper arm ending in an upright tile with 1 on top brings it to 15, which
        // scores.
        const auto both = [](const Laid& tile) { return Values(tile)[0] + Values(tile)[1]; };
        // A lone first tile is both ends at once and counts once.
        int count = *_ends.left == *_ends.right
                        ? both(*_ends.left)
                        : (Upright(*_ends.left) ? both(*_ends.left) : _ends.left->at(leftAt)) +
                              (Upright(*_ends.right) ? both(*_ends.right) : _ends.right->at(rightAt));
        if (_ends.up) {
            count += Upright(*_ends.up) ? _ends.up->at(upperAt) : both(*_ends.up);
        }
        if (_ends.down) {
            count += Upright(*_ends.down) ? _ends.down->at(lowerAt) : both(*_ends.down);
        }
        return count;
    }

    bool _allFives = false;
    bool _block = false;
    std::vector<std::vector<Pair>> _hands;
    std::deque<Pair> _stock;
    Ends _ends;
    // Added up here from the points and gains worked out by the replay and never copied from a
    // line, so one wrong sum shows in the lines after it as well.
    std::vector<int> _totals;
};

struct ReplayCase {
    const char* mode;
    const char* seats;
};

class TraceReplayTest : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(TraceReplayTest, TheFileAloneReplaysEveryGame) {
    TestSupport::ScratchFolder home;
    const auto file = home / "trace.jsonl";
    std::ostringstream out;
    std::ostringstream err;
    {
        // The block ends the log capture, and the temporary Program is gone too, before the trace
        // is opened for reading.
        Engine2D::ScopedLogCapture quiet;
        const std::vector<std::string> arguments{
            "--headless",     "--simulate", "40", "--mode",  GetParam().mode, "--seats",
            GetParam().seats, "--seed",     "5",  "--trace", file.string()};
        const int status =
            Program(out, err, TestSupport::FakeEnvironment({{"XDG_DATA_HOME", (home / "data").string()}}))
                .Run(arguments);
        ASSERT_EQ(status, 0) << err.str();
    }
    std::ifstream in(file);
    Replay replay;
    std::string line;
    // An ASSERT inside Replay leaves only the method it stands in, so the loop has to look for a
    // fatal failure itself. Going on would bury the first error under others caused by a table
    // that no longer matches.
    while (std::getline(in, line) && !::testing::Test::HasFatalFailure()) {
        replay.Apply(Json::parse(line));
    }
    // Equals the number given to --simulate, so a trace cut short fails even when each line in it
    // is right.
    EXPECT_EQ(replay.games, 40);
    EXPECT_GT(replay.plays, 0);
    EXPECT_GT(replay.passes, 0) << "no game of the run had a pass to check";
    // Block mode has no draws, and Draw itself reports one if it occurs there.
    if (std::string(GetParam().mode) != "block") {
        EXPECT_GT(replay.draws, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, TraceReplayTest,
                         ::testing::Values(ReplayCase{"draw", "greedy,blocking"},
                                           ReplayCase{"block", "blocking,learned"},
                                           ReplayCase{"allfives", "learned,blocking"},
                                           ReplayCase{"allfives", "greedy,learned"}),
                         [](const auto& info) {
                             // The seats are part of the name because allfives occurs twice and
                             // names must be unique. The comma is not allowed in a test name, so
                             // "draw" with "greedy,blocking" becomes draw_greedy_blocking.
                             auto name = std::string(info.param.mode) + "_" + info.param.seats;
                             std::replace(name.begin(), name.end(), ',', '_');
                             return name;
                         });

} // namespace
