// Progress counters: levels from experience, coins, hands won and lost, cups.
#include "Data/DataManager.h"

#include "Data/Config/Level.h"
#include "Data/Prefs.h"
#include "support/ScopedMemoryStore.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// Pins the arithmetic between a reward and the values left in the store. A parameterised suite
// checks the pure step from experience to level. The fixture tests then seed literal keys, call
// DataManager and read the keys back, so a renamed key fails here. Several reads pass -1 as the
// default, which tells a stored zero from a key that was never written.
struct LevelCase {
    std::int32_t exp;
    std::int32_t level;
};

// GoogleTest finds this overload by argument-dependent lookup and prints it for a failing case, in
// place of the struct's raw bytes.
void PrintTo(const LevelCase& c, std::ostream* out) {
    *out << "exp " << c.exp << " -> level " << c.level;
}

class CalculateLevel : public ::testing::TestWithParam<LevelCase> {};

TEST_P(CalculateLevel, GivesTheLevelWhoseStepWasLastPassed) {
    EXPECT_EQ(DataManager::CalculateLevel(GetParam().exp), GetParam().level);
}

// Pairs such as 49 and 50 or 979 and 980 sit on both sides of a step, so a threshold off by one
// fails. Negative experience still gives level 1, and from 1080 on the level stays at 20.
INSTANTIATE_TEST_SUITE_P(Steps, CalculateLevel,
                         ::testing::Values(LevelCase{-5, 1}, LevelCase{0, 1}, LevelCase{49, 1},
                                           LevelCase{50, 2}, LevelCase{59, 2}, LevelCase{60, 3},
                                           LevelCase{84, 4}, LevelCase{85, 5}, LevelCase{979, 18},
                                           LevelCase{980, 19}, LevelCase{1079, 19}, LevelCase{1080, 20},
                                           LevelCase{100000, 20}));

class DataManagerTest : public ::testing::Test {
protected:
    // Declared before the manager, so the store is in place when DataManager is built and is torn
    // down after it.
    ScopedMemoryStore store;
    DataManager data;
};

TEST_F(DataManagerTest, AWonTwoPlayerHandFromFortyStoresLevelFourAtOnce) {
    store->SetInt("user_exp", 40);
    // The reward is 30: 40 + 30 = 70. Experience 40 is level 1, so one call has to jump several
    // levels.
    EXPECT_EQ(data.IncreaseExp(Dominoes::Config::Level::EXP_REWARD_WIN_2P), 70);
    EXPECT_EQ(store->GetInt("user_exp", 0), 70);
    EXPECT_EQ(store->GetInt("user_level", 0), 4);
}

TEST_F(DataManagerTest, TheStoredLevelNeverGoesDown) {
    store->SetInt("user_level", 7);
    // Experience 10 alone would give level 1; the stored 7 is higher and wins.
    EXPECT_EQ(data.IncreaseExp(10), 10);
    EXPECT_EQ(store->GetInt("user_level", 0), 7);
    // A negative reward lowers experience but leaves the level alone.
    store->SetInt("user_exp", 200);
    store->SetInt("user_level", 9);
    EXPECT_EQ(data.IncreaseExp(-150), 50);
    EXPECT_EQ(store->GetInt("user_level", 0), 9);
}

TEST_F(DataManagerTest, CoinsAreFlooredAtZeroAndTheLossIsNotCarriedOver) {
    store->SetInt("user_coin", 200);
    // 200 - 500 would be -300; 0 is stored instead, so the next 30 coins give 30 and not -270.
    EXPECT_EQ(data.IncreaseCoin(-500), 0);
    EXPECT_EQ(store->GetInt("user_coin", -1), 0);
    EXPECT_EQ(data.IncreaseCoin(30), 30);
    EXPECT_EQ(store->GetInt("user_chip", -1), -1) << "coins and chips are separate balances";
}

TEST_F(DataManagerTest, LostHandsAreAlwaysPlayedMinusWon) {
    // A win also counts as a played hand, and so does a loss: 1 + 1 + 1 + 1 = 4 played. Losses are
    // then worked out as 4 - 1 = 3, so the two hands reported only as played count as lost.
    data.IncreaseUserGameWin(1);
    data.IncreaseUserGamePlayed(1);
    data.IncreaseUserGamePlayed(5); // the argument is not a count
    data.IncreaseUserGameLose(1);
    EXPECT_EQ(store->GetInt("user_game_played", 0), 4);
    EXPECT_EQ(store->GetInt("user_win", 0), 1);
    EXPECT_EQ(store->GetInt("user_lose", 0), 3);
}

TEST_F(DataManagerTest, LostHandsAreNeverNegativeWhenTheCountersDisagree) {
    store->SetInt("user_win", 10);
    // Played becomes 1 against 10 wins; the difference of -9 is stored as 0.
    data.IncreaseUserGameLose(1);
    EXPECT_EQ(store->GetInt("user_game_played", 0), 1);
    EXPECT_EQ(store->GetInt("user_lose", -1), 0);
}

TEST_F(DataManagerTest, OfflineCupsAreStoredUnderTheCrossedKey) {
    data.IncreaseUserGameWin(1);
    EXPECT_EQ(store->GetInt("user_cup_online", 0), 5);
    EXPECT_FALSE(store->Has("user_cup_offline"));
    // A lost hand takes one cup back, never below none.
    data.IncreaseUserGameLose(1);
    EXPECT_EQ(store->GetInt("user_cup_online", 0), 4);
    store->SetInt("user_cup_online", 0);
    data.ChangeCup(false);
    EXPECT_EQ(store->GetInt("user_cup_online", -1), 0);
}

TEST_F(DataManagerTest, OnlineHandsChangeNoCups) {
    // Online play skips the cup change in both directions, while hands are still counted.
    data.isOnlineMode = true;
    data.IncreaseUserGameWin(1);
    data.IncreaseUserGameLose(1);
    EXPECT_FALSE(store->Has("user_cup_online"));
    EXPECT_FALSE(store->Has("user_cup_offline"));
    EXPECT_EQ(store->GetInt("user_win", 0), 1);
}

TEST_F(DataManagerTest, StartsWithADefaultMatchAndNoOnlineState) {
    EXPECT_FALSE(data.isOnlineMode);
    EXPECT_FALSE(data.isOtherPlaying);
    EXPECT_EQ(data.matchInfo.numReadyPlayer, 0);
    EXPECT_EQ(data.matchInfo.numPlayer, 2);
    EXPECT_EQ(data.matchInfo.mode, GameConfigs::GameMode::AllFives);
    EXPECT_EQ(data.matchInfo.winScore, 100);
    EXPECT_EQ(data.matchInfo.state, 0);
}

TEST(MatchInfo, TheFullConstructorTakesReadyPlayersFifth) {
    // The numbers all differ, so two swapped integer arguments would show up.
    const MatchInfo info(4, GameConfigs::GameMode::Draw, 500, 150, 3, 1);
    EXPECT_EQ(info.numPlayer, 4);
    EXPECT_EQ(info.mode, GameConfigs::GameMode::Draw);
    EXPECT_EQ(info.betValue, 500);
    EXPECT_EQ(info.winScore, 150);
    EXPECT_EQ(info.numReadyPlayer, 3);
    EXPECT_EQ(info.state, 1);
}

} // namespace
