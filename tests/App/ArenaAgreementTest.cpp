// The arena and the real match flow play the same games: for the same seed and seats, the arena's trace
// matches the simulated table's line for line (deal, draws, plays, passes, ends), in every mode and for
// every pairing of the table's computer seats.
#include "App/SimulationTable.h"
#include "Engine/Arena/ArenaRun.h"
#include "Engine/Controller/MatchTraceWriter.h"
#include "Engine2D/Log.h"
#include "support/ScopedMemoryStore.h"
#include "support/TestScale.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using Dominoes::Arena::ArenaRequest;
using Dominoes::Arena::ArenaRun;
using Dominoes::Rules::GameMode;

// A light run (the sanitizer builds) compares fewer games.
std::int32_t GamesPerCase() {
    return TestSupport::Scaled(70, 12);
}

std::vector<std::string> Names(const SeatKinds& seats) {
    return {std::string(SeatKindName(seats[0])), std::string(SeatKindName(seats[1]))};
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The first line where the two traces part, with the line before it, or nothing.
std::string FirstDifference(const std::string& arena, const std::string& table) {
    const auto a = Lines(arena);
    const auto b = Lines(table);
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const auto& left = i < a.size() ? a[i] : std::string("(end)");
        const auto& right = i < b.size() ? b[i] : std::string("(end)");
        if (left != right) {
            return "line " + std::to_string(i + 1) + (i > 0 ? "\nafter:  " + a[i - 1] : "") +
                   "\narena:  " + left + "\ntable:  " + right;
        }
    }
    return {};
}

std::string ArenaTrace(GameMode mode, const SeatKinds& seats, std::uint64_t seed, std::int32_t games) {
    std::ostringstream out;
    Dominoes::MatchTraceWriter writer(out, Names(seats));
    const ArenaRequest request{games, mode, seats, seed, 1};
    for (std::int32_t game = 0; game < games; ++game) {
        EXPECT_GE(ArenaRun::PlayOne(request, game, &writer).winner, 0);
    }
    return out.str();
}

std::string TableTrace(GameMode mode, const SeatKinds& seats, std::uint64_t seed, std::int32_t games) {
    const ScopedMemoryStore store;
    const Engine2D::ScopedLogCapture quiet;
    std::ostringstream out;
    Dominoes::MatchTraceWriter writer(out, Names(seats));
    SimulationTable table(mode, seed, seats);
    table.AddListener(writer);
    EXPECT_TRUE(table.PlayGames(games));
    return out.str();
}

struct Pairing {
    GameMode mode;
    SeatKinds seats;
};

class ArenaAgreement : public ::testing::TestWithParam<Pairing> {};

// A fresh table per game: the learning seat's record lives as long as its table, the arena's for one game.
TEST_P(ArenaAgreement, EachGameMatchesTheSimulatedTablePlayForPlay) {
    const auto& [mode, seats] = GetParam();
    const auto games = static_cast<std::uint64_t>(GamesPerCase());
    for (std::uint64_t seed = 500; seed < 500 + games; ++seed) {
        const auto arena = ArenaTrace(mode, seats, seed, 1);
        const auto table = TableTrace(mode, seats, seed, 1);
        ASSERT_EQ(FirstDifference(arena, table), "") << "seed " << seed;
        ASSERT_FALSE(arena.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Seats, ArenaAgreement,
    ::testing::Values(Pairing{GameMode::Draw, {SeatKind::Greedy, SeatKind::Blocking}},
                      Pairing{GameMode::Draw, {SeatKind::Blocking, SeatKind::Learned}},
                      Pairing{GameMode::Draw, {SeatKind::Learned, SeatKind::Greedy}},
                      Pairing{GameMode::Block, {SeatKind::Greedy, SeatKind::Blocking}},
                      Pairing{GameMode::Block, {SeatKind::Blocking, SeatKind::Learned}},
                      Pairing{GameMode::Block, {SeatKind::Learned, SeatKind::Greedy}},
                      Pairing{GameMode::AllFives, {SeatKind::Greedy, SeatKind::Blocking}},
                      Pairing{GameMode::AllFives, {SeatKind::Blocking, SeatKind::Learned}},
                      Pairing{GameMode::AllFives, {SeatKind::Learned, SeatKind::Greedy}}));

// The expert at the simulated table sees what its seat sees there and plays as it does in the arena.
TEST(ArenaAgreementExpert, TheExpertSeatPlaysTheSameAtTheTable) {
    constexpr std::uint64_t expertGames = 2;
    for (const auto mode : {GameMode::Draw, GameMode::Block, GameMode::AllFives}) {
        const SeatKinds seats{SeatKind::Blocking, SeatKind::Expert};
        for (std::uint64_t seed = 600; seed < 600 + expertGames; ++seed) {
            EXPECT_EQ(FirstDifference(ArenaTrace(mode, seats, seed, 1), TableTrace(mode, seats, seed, 1)), "")
                << "seed " << seed;
        }
    }
    // Game after game at one table, each seeded as the arena seeds it.
    const SeatKinds seats{SeatKind::Expert, SeatKind::Greedy};
    EXPECT_EQ(FirstDifference(ArenaTrace(GameMode::AllFives, seats, 41, 2),
                              TableTrace(GameMode::AllFives, seats, 41, 2)),
              "");
}

// One table playing game after game deals each from its own seed, as the arena does.
TEST(ArenaAgreementRun, ARunOfGamesMatchesOneTablePlayingThemInTurn) {
    for (const auto mode : {GameMode::Draw, GameMode::AllFives}) {
        const SeatKinds seats{SeatKind::Blocking, SeatKind::Greedy};
        EXPECT_EQ(FirstDifference(ArenaTrace(mode, seats, 77, 8), TableTrace(mode, seats, 77, 8)), "");
    }
}

} // namespace
