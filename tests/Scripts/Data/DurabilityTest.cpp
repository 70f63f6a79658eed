// Progress written through the file store survives a process killed without any chance to clean up.
#include "Data/DataManager.h"
#include "Data/Prefs.h"
#include "Engine2D/SqliteKeyValueStore.h"
#include "support/ScratchFolder.h"

#include <csignal>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Plays what a finished, won hand and a chip reward do to the store, then dies on the spot.
[[noreturn]] void RaiseProgressThenKill(const std::filesystem::path& file) {
    Engine2D::KeyValueStore::SetCurrent(std::make_shared<Engine2D::SqliteKeyValueStore>(file));
    DataManager data;
    Prefs::Increase(Prefs::user_chip, 2500);
    data.IncreaseUserGameWin(1);
    data.IncreaseExp(60);
    data.IncreaseCoin(300);
    std::raise(SIGKILL);
    std::abort();
}

TEST(DurabilityDeathTest, EveryWrittenValueSurvivesSigkill) {
    // Forked in place (not re-run) so the child writes into this test's own folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    TestSupport::ScratchFolder folder;
    const auto file = folder / "prefs.sqlite3";
    EXPECT_EXIT(RaiseProgressThenKill(file), ::testing::KilledBySignal(SIGKILL), "");

    const Engine2D::SqliteKeyValueStore store(file);
    EXPECT_EQ(store.GetInt("user_chip", -1), 2500);
    EXPECT_EQ(store.GetInt("user_game_played", -1), 1);
    EXPECT_EQ(store.GetInt("user_win", -1), 1);
    EXPECT_EQ(store.GetInt("user_cup_online", -1), 5);
    EXPECT_EQ(store.GetInt("user_exp", -1), 60);
    EXPECT_EQ(store.GetInt("user_level", -1), 3);
    EXPECT_EQ(store.GetInt("user_coin", -1), 300);
}

} // namespace
