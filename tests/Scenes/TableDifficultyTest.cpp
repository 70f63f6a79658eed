// The difficulty the player chose picks the table's opponent, which then plays whole games as the table's
// blocking seat does; a stored value the game does not know reads as Normal.
#include "Engine2D/Log.h"
#include "Players/AI/BlockingGreedyAIController.h"
#include "Players/AI/ExpertAIController.h"
#include "Players/AI/GreedyAIController.h"
#include "support/TablePlaythrough.h"

#include <gtest/gtest.h>

namespace {

using Dominoes::Difficulty;
using Dominoes::DifficultySetting;
using GameMode = GameConfigs::GameMode;

// Seats an opponent by difficulty, checks its controller class and has it play one full game,
// failing on any table fault or logged error. Each Choice supplies the difficulty and mode for one
// such run. A separate test covers the stored setting alone, with no table.
struct Choice {
    Difficulty difficulty;
    GameMode mode;
};

class TableDifficulty : public testing::TestWithParam<Choice> {};

// A class derived from Seat passes too, and a null seat gives false.
template <class Seat>
bool Is(const PlayerController* seat) {
    return dynamic_cast<const Seat*>(seat) != nullptr;
}

TEST_P(TableDifficulty, SeatsTheChosenOpponentWhoPlaysWholeGames) {
    // Made before the table, so errors logged while the scene is being set up count as well.
    const Engine2D::ScopedLogCapture log;
    TestSupport::TablePlaythrough table(GetParam().mode, 3, 0, GetParam().difficulty);
    switch (GetParam().difficulty) {
    case Difficulty::Easy:
        EXPECT_TRUE(Is<AI::GreedyAIController>(table.bot));
        break;
    case Difficulty::Normal:
        EXPECT_TRUE(Is<AI::BlockingGreedyAIController>(table.bot));
        break;
    case Difficulty::Hard:
        EXPECT_TRUE(Is<AI::ExpertAIController>(table.bot));
        break;
    }
    ASSERT_TRUE(table.PlayGames(1));
    // Joined into one string so that a failure prints the faults together.
    std::string faults;
    for (const auto& fault : table.faults) {
        faults += fault + "\n";
    }
    EXPECT_EQ(faults, "");
    for (const auto& entry : log->Entries()) {
        EXPECT_NE(entry.level, Engine2D::LogLevel::Error) << entry.message;
    }
}

// Hard plays in Draw, Block and AllFives, Easy in Draw.
INSTANTIATE_TEST_SUITE_P(Choices, TableDifficulty,
                         testing::Values(Choice{Difficulty::Easy, GameMode::Draw},
                                         Choice{Difficulty::Hard, GameMode::Draw},
                                         Choice{Difficulty::Hard, GameMode::Block},
                                         Choice{Difficulty::Hard, GameMode::AllFives}),
                         [](const auto& info) {
                             // Test names must be unique within the suite; the mode's number keeps
                             // the three Hard runs apart.
                             return std::string(DifficultySetting::Name(info.param.difficulty)) +
                                    std::to_string(static_cast<int>(info.param.mode));
                         });

TEST(DifficultySetting, IsStoredAndAnUnknownValueReadsAsNormal) {
    const ScopedMemoryStore store;
    EXPECT_EQ(DifficultySetting::Get(), Difficulty::Normal) << "Normal before any choice";
    DifficultySetting::Set(Difficulty::Hard);
    // The fallback of -1 tells a missing key from a stored one, and pins Hard to the number 2 in
    // the store.
    EXPECT_EQ(Engine2D::KeyValueStore::Current().GetInt(DifficultySetting::key, -1), 2);
    EXPECT_EQ(DifficultySetting::Get(), Difficulty::Hard);
    // -1 and 3 lie just outside the range that ends at Hard's 2, and 99 far beyond it. They are
    // written straight to the store, since Set takes a Difficulty.
    for (const std::int32_t unknown : {-1, 3, 99}) {
        Engine2D::KeyValueStore::Current().SetInt(DifficultySetting::key, unknown);
        EXPECT_EQ(DifficultySetting::Get(), Difficulty::Normal) << unknown;
    }
}

} // namespace
