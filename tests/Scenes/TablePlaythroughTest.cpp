// Whole games on the real table scene in each mode against its blocking seat, through the table's dialogs:
// every tile in one place after every play, the top bar and the store in step with the seats, each hand
// counted and continued, each result collected or a new game started, the chips in step with what was
// staked and paid, and no error.
#include "support/TablePlaythrough.h"

#include "Engine2D/Log.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using GameMode = GameConfigs::GameMode;

struct Game {
    GameMode mode;
    std::uint64_t seed;
};

std::ostream& operator<<(std::ostream& out, const Game& game) {
    return out << static_cast<int>(game.mode) << "/" << game.seed;
}

class TablePlaythroughTest : public testing::TestWithParam<Game> {};

TEST_P(TablePlaythroughTest, WholeGamesKeepTheTableAndTheStoreInStep) {
    const Engine2D::ScopedLogCapture log;
    constexpr std::int32_t bet = 50;
    TestSupport::TablePlaythrough table(GetParam().mode, GetParam().seed, bet);
    EXPECT_EQ(table.Stored(Prefs::user_chip), TestSupport::TablePlaythrough::startingChips - bet)
        << "the first game takes its stake";
    EXPECT_NE(table.Stored(table.Keys().time), 0) << "the game is on record from the start";

    ASSERT_TRUE(table.PlayGames(2)) << "two games played to the win score";

    EXPECT_GE(table.drags, 2) << "a play of every game went through the pointer";
    EXPECT_GT(table.handsStarted, 2) << "a game spans more than one hand";
    std::string faults;
    for (const auto& fault : table.faults) {
        faults += fault + "\n";
    }
    EXPECT_EQ(faults, "");
    std::string errors;
    for (const auto& entry : log->Entries()) {
        if (entry.level == Engine2D::LogLevel::Error) {
            errors += entry.message + "\n";
        }
    }
    EXPECT_EQ(errors, "");
}

INSTANTIATE_TEST_SUITE_P(Modes, TablePlaythroughTest,
                         testing::Values(Game{GameMode::Draw, 1}, Game{GameMode::Draw, 7},
                                         Game{GameMode::Block, 2}, Game{GameMode::Block, 9},
                                         Game{GameMode::AllFives, 4}, Game{GameMode::AllFives, 11}));

} // namespace
