// The stake a new game takes at the table: the chips held pay it, and a game seated without them (or for
// a negative stake) is played for nothing, never leaving a debt or paying the player to sit down.
#include "Engine2D/Log.h"
#include "support/HandEndTable.h"

#include <gtest/gtest.h>

namespace {

using TestSupport::HandEndTable;

struct StakeCase {
    const char* name;
    std::int32_t chips;
    std::int32_t bet;
    std::int32_t chipsAfter;
    std::int32_t betAfter;
    bool logged;
};

class TableStakeTest : public testing::TestWithParam<StakeCase> {};

TEST_P(TableStakeTest, ANewGameTakesOnlyAStakeTheChipsCover) {
    const Engine2D::ScopedLogCapture log;
    const StakeCase& c = GetParam();
    HandEndTable table(GameConfigs::GameMode::Draw, c.bet, c.chips, 1);
    ASSERT_NE(table.game, nullptr);
    EXPECT_EQ(HandEndTable::Stored(Prefs::user_chip), c.chipsAfter);
    EXPECT_EQ(table.game->Info().betValue, c.betAfter) << "what a win pays back";
    bool logged = false;
    for (const auto& entry : log->Entries()) {
        logged = logged || (entry.level == Engine2D::LogLevel::Error &&
                            entry.message.find("played for no stake") != std::string::npos);
    }
    EXPECT_EQ(logged, c.logged);
}

INSTANTIATE_TEST_SUITE_P(Cases, TableStakeTest,
                         testing::Values(StakeCase{"Covered", 500, 500, 0, 500, false},
                                         StakeCase{"Free", 0, 0, 0, 0, false},
                                         StakeCase{"Short", 30, 50, 30, 0, true},
                                         StakeCase{"Negative", 100, -50, 100, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
