// The real program over a store that another program edited or holds: values that do not read stay as they
// are, a table beside ours is kept, and a lock held elsewhere is waited for, then play goes on in memory.
#include "App/Program.h"
#include "Engine2D/Log.h"
#include "Engine2D/SqliteKeyValueStore.h"
#include "support/FakeEnvironment.h"
#include "support/ScratchFolder.h"

#include <cctype>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sstream>

namespace {

using TestSupport::ScratchFolder;

struct Run {
    int status;
    std::string out;
};

// The table, for `stake` chips.
Run Headless(const std::filesystem::path& data, const std::string& stake = "0") {
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string> arguments{"--headless", "--table", "draw",       "--bet",      stake,
                                             "--seed",     "5",       "--data-dir", data.string()};
    const int status =
        Program(out, err, TestSupport::FakeEnvironment({{"DOMINOES_FIREBASE_FETCH_LATENCY", "0"}}))
            .Run(arguments);
    return {status, out.str()};
}

// The tiles a headless table run left on the line and in each hand: -1 each when it printed no table.
struct Dealt {
    int line = -1;
    int player = -1;
    int computer = -1;
};

// The number that follows `marker` in `out`, or -1.
int NumberAfter(const std::string& out, const std::string& marker) {
    const auto at = out.find(marker);
    if (at == std::string::npos) {
        return -1;
    }
    const auto digits = out.c_str() + at + marker.size();
    return std::isdigit(static_cast<unsigned char>(*digits)) ? std::atoi(digits) : -1;
}

Dealt TilesOf(const std::string& out) {
    const auto played = out.find("): ");
    if (played == std::string::npos || out.find(" on the line", played) == std::string::npos) {
        return {};
    }
    return {NumberAfter(out, "): "), NumberAfter(out, "the player holds "),
            NumberAfter(out, "the computer holds ")};
}

class Database {
public:
    explicit Database(const std::filesystem::path& path) { sqlite3_open(path.c_str(), &_db); }
    ~Database() { sqlite3_close(_db); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    bool Exec(const std::string& sql) {
        return sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // The stored value of `key` as SQLite gives it back as text.
    std::string Raw(const std::string& key) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(_db, "SELECT quote(value) FROM kv WHERE key = ?1", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        std::string raw = sqlite3_step(statement) == SQLITE_ROW
                              ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))
                              : "<none>";
        sqlite3_finalize(statement);
        return raw;
    }

private:
    sqlite3* _db = nullptr;
};

struct EditedValue {
    const char* key;
    const char* sqlValue;
};

class EditedStoreTest : public testing::TestWithParam<EditedValue> {};

TEST_P(EditedStoreTest, AValueThatDoesNotReadIsLeftAsItIsWithOneLineNamingIt) {
    ScratchFolder folder;
    const auto store = folder / "prefs.sqlite3";
    Engine2D::SqliteKeyValueStore(store).SetInt("user_exp", 10);
    Database(store).Exec(std::string("INSERT INTO kv VALUES ('") + GetParam().key + "', 0, " +
                         GetParam().sqlValue + ")");
    const std::string before = Database(store).Raw(GetParam().key);
    Engine2D::ScopedLogCapture log;
    const auto run = Headless(folder.Path());
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(Database(store).Raw(GetParam().key), before);
    EXPECT_EQ(
        log->Count(Engine2D::LogLevel::Warning, std::string("\"") + GetParam().key + "\" is not of its type"),
        1U);
}

INSTANTIATE_TEST_SUITE_P(Values, EditedStoreTest,
                         testing::Values(EditedValue{"user_chip", "4294967373"},
                                         EditedValue{"user_chip", "'abc'"},
                                         EditedValue{"user_chip", "99999999999"},
                                         EditedValue{"user_chip", "2.5"}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(HostileStoreTest, ATableBesideOursIsKeptAndSoIsTheProgress) {
    ScratchFolder folder;
    const auto store = folder / "prefs.sqlite3";
    Engine2D::SqliteKeyValueStore(store).SetInt("user_chip", 900);
    ASSERT_TRUE(Database(store).Exec("CREATE TABLE notes (text TEXT)"));
    Engine2D::ScopedLogCapture log;
    ASSERT_EQ(Headless(folder.Path()).status, 0);
    EXPECT_EQ(Database(store).Raw("user_chip"), "900");
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.sqlite3.corrupt-1"));
}

TEST(HostileStoreTest, AnOpenCountAtItsLimitStaysThereInsteadOfWrappingRound) {
    ScratchFolder folder;
    const auto store = folder / "prefs.sqlite3";
    Engine2D::SqliteKeyValueStore(store).SetInt("app_open_count", 2147483647);
    Engine2D::ScopedLogCapture log;
    ASSERT_EQ(Headless(folder.Path()).status, 0);
    EXPECT_EQ(Database(store).Raw("app_open_count"), "2147483647");
}

// A writer elsewhere (its write transaction open), or a holder that keeps even readers out.
TEST(HostileStoreTest, AStoreLockedElsewhereIsWaitedForThenTheTableIsPlayedInMemory) {
    for (const char* hold : {"BEGIN IMMEDIATE", "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT"}) {
        ScratchFolder folder;
        const auto store = folder / "prefs.sqlite3";
        Engine2D::SqliteKeyValueStore(store).SetInt("user_chip", 900);
        Database holder(store);
        ASSERT_TRUE(holder.Exec(hold)) << hold;
        Engine2D::ScopedLogCapture log;
        const auto run = Headless(folder.Path());
        ASSERT_EQ(run.status, 0) << hold;
        // Dealt and in play, whoever leads: seven to each hand, and what the computer laid is on the line.
        const auto dealt = TilesOf(run.out);
        EXPECT_GE(dealt.player, 7) << run.out;
        EXPECT_GT(dealt.computer, 0) << run.out;
        EXPECT_GE(dealt.line + dealt.computer, 7) << run.out;
        EXPECT_TRUE(log->Contains("is locked by another process")) << hold;
        EXPECT_TRUE(log->Contains("progress is kept in memory")) << hold;
        EXPECT_FALSE(std::filesystem::exists(folder / "prefs.sqlite3.corrupt-1"));
    }
}

} // namespace
