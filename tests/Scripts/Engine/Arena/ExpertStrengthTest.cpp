// The expert's strength on a sample of seeded arena games: the lower end of the 95 % interval of its share
// of wins stays above a floor. The everyday run plays 120 games a pairing: Draw and Block floors 80 %
// (it wins over 90 %), All Fives 55 % (it wins over 70 %), so an expert no better than the seats it meets
// fails. DOMINOES_LONG_TESTS=1 plays 1,000 a pairing against tighter floors: 85 %, and 65 % in All Fives.
#include "Engine/Arena/ArenaRun.h"
#include "Engine/Arena/WinRate.h"
#include "Engine/Controller/MatchTraceWriter.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string_view>
#include <thread>

namespace {

using Dominoes::Arena::ArenaRequest;
using Dominoes::Arena::ArenaRun;
using Dominoes::Arena::WinRate;
using Dominoes::Rules::GameMode;

struct Pairing {
    GameMode mode;
    SeatKind opponent;
    // The floors of the everyday and of the long run.
    double floor;
    double longFloor;
};

constexpr std::int64_t everydayGames = 120;
constexpr std::int64_t longGames = 1000;
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || !defined(NDEBUG)
// Checked builds play a few games only: the expert must still win more than it loses.
constexpr bool checkedBuild = true;
constexpr std::int64_t checkedGames = 12;
#else
constexpr bool checkedBuild = false;
constexpr std::int64_t checkedGames = 0;
#endif

bool LongRun() {
    const char* wanted = std::getenv("DOMINOES_LONG_TESTS");
    return wanted != nullptr && std::string_view(wanted) == "1";
}

class ExpertStrength : public ::testing::TestWithParam<Pairing> {};

TEST_P(ExpertStrength, WinsItsShareOfSeededGames) {
    const auto& pairing = GetParam();
    const auto threads = static_cast<std::int32_t>(std::clamp(std::thread::hardware_concurrency(), 1U, 4U));
    const bool longRun = LongRun();
    const std::int64_t games = longRun ? longGames : checkedBuild ? checkedGames : everydayGames;
    const ArenaRequest request{games, pairing.mode, {SeatKind::Expert, pairing.opponent}, 31, threads};
    const auto tally = ArenaRun::Run(request);
    ASSERT_EQ(tally.games, request.games);
    EXPECT_EQ(tally.unfinished, 0);
    const auto rate = WinRate::Of(tally.wins[0], tally.games);
    if (checkedBuild && !longRun) {
        EXPECT_GT(rate.rate, 0.5) << "won " << tally.wins[0] << " of " << tally.games;
    } else {
        EXPECT_GE(rate.low, longRun ? pairing.longFloor : pairing.floor)
            << "won " << tally.wins[0] << " of " << tally.games;
    }
}

INSTANTIATE_TEST_SUITE_P(Pairings, ExpertStrength,
                         ::testing::Values(Pairing{GameMode::Draw, SeatKind::Greedy, 0.80, 0.85},
                                           Pairing{GameMode::Draw, SeatKind::Blocking, 0.80, 0.85},
                                           Pairing{GameMode::Block, SeatKind::Greedy, 0.80, 0.85},
                                           Pairing{GameMode::Block, SeatKind::Blocking, 0.80, 0.85},
                                           Pairing{GameMode::AllFives, SeatKind::Greedy, 0.55, 0.65},
                                           Pairing{GameMode::AllFives, SeatKind::Blocking, 0.55, 0.65}),
                         [](const auto& info) {
                             return std::string(Dominoes::MatchTraceWriter::ModeName(info.param.mode)) + "_" +
                                    std::string(SeatKindName(info.param.opponent));
                         });

} // namespace
