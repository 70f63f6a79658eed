// A run's sums depend on its seed alone, never on how many threads share its games; and its win shares come
// with a 95 % interval that brackets them.
#include "Engine/Arena/ArenaRun.h"

#include "Engine/Arena/WinRate.h"

#include <gtest/gtest.h>

namespace {

using Dominoes::Arena::ArenaRequest;
using Dominoes::Arena::ArenaRun;
using Dominoes::Arena::ArenaTally;
using Dominoes::Arena::WinRate;
using Dominoes::Rules::GameMode;

// Runs the same arena request with different thread counts and compares every sum of the tally,
// with the single-threaded run as the reference. A difference would mean that a game's result
// depends on which thread played it or on the order in which results were added. The win-rate test
// is separate and checks the interval against worked values.
void ExpectSameTally(const ArenaTally& a, const ArenaTally& b) {
    EXPECT_EQ(a.games, b.games);
    EXPECT_EQ(a.hands, b.hands);
    EXPECT_EQ(a.blockedHands, b.blockedHands);
    EXPECT_EQ(a.unfinished, b.unfinished);
    EXPECT_EQ(a.wins, b.wins);
    EXPECT_EQ(a.points, b.points);
}

class ArenaThreads : public ::testing::TestWithParam<GameMode> {};

TEST_P(ArenaThreads, TheSameSeedGivesTheSameSumsOnAnyNumberOfThreads) {
    ArenaRequest request{300, GetParam(), {SeatKind::Learned, SeatKind::Blocking}, 4242, 1};
    const auto alone = ArenaRun::Run(request);
    EXPECT_EQ(alone.games, 300);
    // More hands than games shows that at least some games ran over several hands.
    EXPECT_GT(alone.hands, alone.games);
    EXPECT_GT(alone.wins[0], 0);
    EXPECT_GT(alone.wins[1], 0);
    // Only the thread count changes between these runs; seed, seats and number of games stay as in
    // the reference.
    for (const std::int32_t threads : {2, 5}) {
        request.threads = threads;
        SCOPED_TRACE(threads);
        ExpectSameTally(ArenaRun::Run(request), alone);
    }
    request.seed = 4243;
    request.threads = 1;
    // Guards against a run that ignores its seed, which would pass the comparison above with ease.
    EXPECT_NE(ArenaRun::Run(request).points, alone.points) << "another seed deals other games";
}

INSTANTIATE_TEST_SUITE_P(Modes, ArenaThreads,
                         ::testing::Values(GameMode::Draw, GameMode::Block, GameMode::AllFives));

TEST(ArenaExpertThreads, PlaysTheSameGamesOnAnyNumberOfThreads) {
    ArenaRequest request{6, GameMode::AllFives, {SeatKind::Expert, SeatKind::Greedy}, 9, 1};
    const auto alone = ArenaRun::Run(request);
    request.threads = 3;
    ExpectSameTally(ArenaRun::Run(request), alone);
}

struct Interval {
    std::int64_t wins;
    std::int64_t games;
    double low;
    double high;
};

TEST(WinRate, IsTheWilsonIntervalAtNinetyFivePercent) {
    // The ends matter most: with 0 wins of 10 the upper bound is z²/(n + z²) = 3.84/13.84 = 0.2775
    // for z = 1.96, and 10 of 10 mirrors it at 0.7225. The bounds never leave 0 to 1.
    for (const auto& c : {Interval{50, 100, 0.4038, 0.5962}, Interval{0, 10, 0.0, 0.2775},
                          Interval{10, 10, 0.7225, 1.0}, Interval{17000, 20000, 0.8450, 0.8549}}) {
        const auto rate = WinRate::Of(c.wins, c.games);
        EXPECT_NEAR(rate.rate, static_cast<double>(c.wins) / static_cast<double>(c.games), 1e-12);
        EXPECT_NEAR(rate.low, c.low, 5e-4) << c.wins << "/" << c.games;
        EXPECT_NEAR(rate.high, c.high, 5e-4) << c.wins << "/" << c.games;
    }
    // No games must give zeros and not the NaN of 0/0.
    const auto none = WinRate::Of(0, 0);
    EXPECT_EQ(none.rate, 0.0);
    EXPECT_EQ(none.low, 0.0);
}

} // namespace
