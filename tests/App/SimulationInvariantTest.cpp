// Whole seeded games through the simulation, per mode and pairing of computer kinds, checked event by event:
// every tile of the set exactly once in a hand, the stock or the line; every total the sum of the points
// the trace gave; every game ending; nothing thrown and no play refused.
#include "App/SimulationTable.h"
#include "Engine2D/Log.h"
#include "support/ScopedMemoryStore.h"
#include "support/TestScale.h"

#include <algorithm>
#include <bitset>
#include <gtest/gtest.h>
#include <string>

namespace {

using Dominoes::Rules::GameMode;
using Dominoes::Rules::Tile;

// A light run (the sanitizer builds) plays a tenth of the games, to stay inside the suite's time.
std::int32_t GamesPerTable() {
    return TestSupport::Scaled(2000, 200);
}

// Gives a tile its position in the bitsets and the stock list below, so a tile is the same number
// wherever it lies.
std::size_t Bit(const Tile& tile) {
    return static_cast<std::size_t>(Dominoes::Rules::SpriteIndexOf(tile.FirstValue(), tile.SecondValue()));
}

// Keeps its own account of where every tile is and what every seat has scored, from the events alone.
class InvariantCheck : public Dominoes::IMatchTraceListener {
public:
    // Starts the account afresh for each hand, but clears the totals only at hand 1, because
    // scores carry over from hand to hand within a game.
    void OnDeal(const Dominoes::TraceDeal& deal) override {
        ASSERT_EQ(deal.hands.size(), 2U);
        _hands = {};
        _line.reset();
        _stock.clear();
        // Collects both hands and the stock. A tile seen twice fails at once, and a tile left out
        // shows up as an unset bit at the end.
        std::bitset<Dominoes::Rules::NUMTILE> all;
        for (std::size_t seat = 0; seat < 2; ++seat) {
            EXPECT_EQ(deal.hands[seat].size(), 7U);
            for (const auto& tile : deal.hands[seat]) {
                EXPECT_FALSE(all.test(Bit(tile))) << "dealt twice";
                all.set(Bit(tile));
                _hands[seat].set(Bit(tile));
            }
        }
        for (const auto& tile : deal.stock) {
            EXPECT_FALSE(all.test(Bit(tile))) << "in the stock and dealt";
            all.set(Bit(tile));
            _stock.push_back(Bit(tile));
        }
        EXPECT_TRUE(all.all()) << "the deal leaves a tile out";
        if (deal.hand == 1) {
            _totals = {0, 0};
        }
        ++hands;
    }
    void OnDraw(const Dominoes::TraceDraw& draw) override {
        ASSERT_FALSE(_stock.empty()) << "a draw from an empty stock";
        EXPECT_NE(mode, GameMode::Block) << "nobody draws in Block mode";
        // The stock is kept in dealt order, so a draw must match its front entry, which is then
        // removed.
        EXPECT_EQ(_stock.front(), Bit(draw.tile)) << "the stock hands out its first entry";
        _stock.erase(_stock.begin());
        _hands.at(static_cast<std::size_t>(draw.seat)).set(Bit(draw.tile));
    }
    // Moves the tile from the seat's hand to the line, then checks the whole set again. After an
    // opening play with no draws that is 1 + 6 + 7 + 14 = 28.
    void OnPlay(const Dominoes::TracePlay& play) override {
        auto& hand = _hands.at(static_cast<std::size_t>(play.seat));
        const auto bit = Bit(play.tile);
        ASSERT_TRUE(hand.test(bit)) << "played a tile it did not hold";
        hand.reset(bit);
        EXPECT_FALSE(_line.test(bit));
        _line.set(bit);
        EXPECT_EQ(_line.count() + _hands[0].count() + _hands[1].count() + _stock.size(),
                  static_cast<std::size_t>(Dominoes::Rules::NUMTILE));
        // The count alone could hide one tile held twice and another lost, so the hands and the
        // line must also share no tile.
        EXPECT_EQ((_hands[0] & _hands[1]).none() && (_line & (_hands[0] | _hands[1])).none(), true);
        if (mode != GameMode::AllFives) {
            EXPECT_EQ(play.points, 0);
        }
        // Holds in every mode, since zero is a multiple of five as well.
        EXPECT_EQ(play.points % 5, 0);
        _totals.at(static_cast<std::size_t>(play.seat)) += play.points;
        // The points are added first, because the traced totals already include this play.
        EXPECT_EQ(play.totals, _totals);
        ++plays;
    }
    void OnPass(const Dominoes::TracePass&) override {}
    // Works out each seat's pips from the tiles still in its hand, then adds the winner's gain
    // before comparing totals.
    void OnHandEnd(const Dominoes::TraceHandEnd& end) override {
        for (std::size_t seat = 0; seat < 2; ++seat) {
            std::int32_t pips = 0;
            for (std::size_t i = 0; i < _hands[seat].size(); ++i) {
                pips += _hands[seat].test(i) ? Pips(i) : 0;
            }
            EXPECT_EQ(end.pips.at(seat), pips);
        }
        // A winner who still holds tiles did not go out, so the hand must be marked blocked; an
        // empty hand means it must not be.
        EXPECT_EQ(end.blocked, _hands.at(static_cast<std::size_t>(end.winner)).any());
        _totals.at(static_cast<std::size_t>(end.winner)) += end.gain;
        EXPECT_EQ(end.totals, _totals);
    }
    void OnGameEnd(const Dominoes::TraceGameEnd& end) override {
        EXPECT_EQ(end.totals, _totals);
        // A game may end only once its winner has at least 100 points.
        EXPECT_GE(end.totals.at(static_cast<std::size_t>(end.winner)), 100);
        ++games;
    }

    // Set this before the first event: OnDraw and OnPlay choose their checks by it.
    GameMode mode = GameMode::Draw;
    int hands = 0;
    int plays = 0;
    int games = 0;

private:
    // Finds the pip sum by trying the 28 pairs until one has this index. The pair 4 and 6, for
    // example, gives 10.
    static std::int32_t Pips(std::size_t index) {
        for (int high = 0; high <= 6; ++high) {
            for (int low = 0; low <= high; ++low) {
                if (static_cast<std::size_t>(Dominoes::Rules::SpriteIndexOf(low, high)) == index) {
                    return low + high;
                }
            }
        }
        return 0;
    }

    std::array<std::bitset<Dominoes::Rules::NUMTILE>, 2> _hands{};
    std::bitset<Dominoes::Rules::NUMTILE> _line;
    std::vector<std::size_t> _stock;
    std::vector<std::int32_t> _totals{0, 0};
};

struct TableCase {
    GameMode mode;
    SeatKinds seats;
};

std::string CaseName(const ::testing::TestParamInfo<TableCase>& info) {
    // Indexed by the enum's numeric value, so the names must stay in the order of GameMode's
    // values.
    const char* modes[] = {"AllFives", "Block", "Draw"};
    return std::string(modes[static_cast<int>(info.param.mode)]) + "_" +
           std::string(SeatKindName(info.param.seats[0])) + "_" +
           std::string(SeatKindName(info.param.seats[1]));
}

class SimulationInvariantTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(SimulationInvariantTest, EveryGameKeepsTheSetAndTheTotals) {
    const auto& c = GetParam();
    ScopedMemoryStore store;
    Engine2D::ScopedLogCapture log;
    // Declared before the table that is given a reference to it, so it outlives the table.
    InvariantCheck check;
    check.mode = c.mode;
    bool finished = false;
    const auto games = GamesPerTable();
    EXPECT_NO_THROW({
        SimulationTable table(c.mode, 11, c.seats);
        table.AddListener(check);
        finished = table.PlayGames(games);
    });
    EXPECT_TRUE(finished) << "a game never ended";
    EXPECT_EQ(check.games, games);
    // Every hand needs more than one play on average, so this fails if hands were dealt but hardly
    // played.
    EXPECT_GT(check.plays, check.hands);
    EXPECT_EQ(log->Count(Engine2D::LogLevel::Error), 0U) << "a play was refused or a routine failed";
}

// Three modes by three pairings. Within a mode each kind takes seat 0 once and seat 1 once, so
// both positions are covered without playing every ordered pair.
INSTANTIATE_TEST_SUITE_P(
    Tables, SimulationInvariantTest,
    ::testing::Values(TableCase{GameMode::Draw, {SeatKind::Greedy, SeatKind::Blocking}},
                      TableCase{GameMode::Draw, {SeatKind::Blocking, SeatKind::Learned}},
                      TableCase{GameMode::Draw, {SeatKind::Learned, SeatKind::Greedy}},
                      TableCase{GameMode::Block, {SeatKind::Greedy, SeatKind::Blocking}},
                      TableCase{GameMode::Block, {SeatKind::Blocking, SeatKind::Learned}},
                      TableCase{GameMode::Block, {SeatKind::Learned, SeatKind::Greedy}},
                      TableCase{GameMode::AllFives, {SeatKind::Greedy, SeatKind::Blocking}},
                      TableCase{GameMode::AllFives, {SeatKind::Blocking, SeatKind::Learned}},
                      TableCase{GameMode::AllFives, {SeatKind::Learned, SeatKind::Greedy}}),
    CaseName);

} // namespace
