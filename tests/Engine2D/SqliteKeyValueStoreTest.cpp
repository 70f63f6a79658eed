// The SQLite store: values and their types survive reopening and a killed process; unreadable files are
// moved aside; keys and values never change the SQL that stores them.
#include "Engine2D/SqliteKeyValueStore.h"

#include "Engine2D/Log.h"
#include "support/ScratchFolder.h"

#include <cmath>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <sqlite3.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Engine2D::KeyValueStore;
using Engine2D::LogLevel;
using Engine2D::ScopedLogCapture;
using Engine2D::SqliteKeyValueStore;
using Engine2D::StoreUnavailableError;
using TestSupport::ScratchFolder;

// Stores are opened on files in a scratch folder, written, closed and opened again, so that what
// is checked comes from the file and not from the memory of the first store. A table of typed
// values drives the round trip, and raw SQLite connections play the other programs that lock, edit
// or own the file. An unreadable file is renamed and replaced by an empty store, while a locked
// one stays where it is. Log captures check that each of these events is reported, and how often.
struct StoredCase {
    const char* key;
    // The alternative held here picks both the setter and the getter that must return the value.
    KeyValueStore::Value value;
};

const std::vector<StoredCase>& StoredCases() {
    // Built once and shared by the writing and the reading pass. Several values look like another
    // type: 3.0 must stay a float and "42" a string. The string with a NUL is given its length of
    // 3, since a plain literal would end after "a".
    static const std::vector<StoredCase> cases = {
        {"user_chip", std::int32_t{2500}},
        {"int_min", std::numeric_limits<std::int32_t>::min()},
        {"int_max", std::numeric_limits<std::int32_t>::max()},
        {"whole_float", 3.0F},
        {"tiny_float", std::numeric_limits<float>::denorm_min()},
        {"negative_float", -0.1F},
        {"infinite_float", std::numeric_limits<float>::infinity()},
        {"empty_string", std::string()},
        {"number_as_text", std::string("42")},
        {"unicode", std::string("Xin chào — ván mới")},
        {"embedded_nul", std::string("a\0b", 3)},
    };
    return cases;
}

void Store(KeyValueStore& store, const StoredCase& c) {
    // The branch is chosen at compile time from the type held; anything that is neither integer
    // nor float goes to SetString.
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::int32_t>) {
                store.SetInt(c.key, v);
            } else if constexpr (std::is_same_v<T, float>) {
                store.SetFloat(c.key, v);
            } else {
                store.SetString(c.key, v);
            }
        },
        c.value);
}

// Reads the key with its own type, and with the other two types, which must give their defaults.
void ExpectStored(const KeyValueStore& store, const StoredCase& c) {
    SCOPED_TRACE(c.key);
    // A capture for each call keeps the count below to this one key.
    ScopedLogCapture log;
    if (const auto* i = std::get_if<std::int32_t>(&c.value)) {
        // The comparison is exact, for floats too, so a value that loses bits on its way through
        // the file fails.
        EXPECT_EQ(store.GetInt(c.key, -7), *i);
        EXPECT_EQ(store.GetFloat(c.key, -7.0F), -7.0F);
        EXPECT_EQ(store.GetString(c.key, "none"), "none");
    } else if (const auto* f = std::get_if<float>(&c.value)) {
        EXPECT_EQ(store.GetFloat(c.key, -7.0F), *f);
        EXPECT_EQ(store.GetInt(c.key, -7), -7);
        EXPECT_EQ(store.GetString(c.key, "none"), "none");
    } else {
        EXPECT_EQ(store.GetString(c.key, "none"), std::get<std::string>(c.value));
        EXPECT_EQ(store.GetInt(c.key, -7), -7);
        EXPECT_EQ(store.GetFloat(c.key, -7.0F), -7.0F);
    }
    // Two reads with the wrong type give two warnings; the read with the right type gives none.
    EXPECT_EQ(log->Count(LogLevel::Warning, "another type"), 2U);
}

TEST(SqliteKeyValueStore, KeepsValuesAndTheirTypesAcrossReopening) {
    ScratchFolder folder;
    const auto path = folder / "prefs.sqlite3";
    {
        SqliteKeyValueStore store(path);
        for (const auto& c : StoredCases()) {
            Store(store, c);
        }
        // Kept out of the table because NaN is unequal to itself and the exact comparison would
        // fail. SQLite itself turns a NaN real into NULL.
        store.SetFloat("nan_float", std::numeric_limits<float>::quiet_NaN());
        store.SetInt("retyped", 5);
        // Writing a key again must replace its type as well as its value; a leftover integer type
        // would make GetString return its default.
        store.SetString("retyped", "five");
        store.SetInt("removed", 1);
        store.Delete("removed");
    }
    SqliteKeyValueStore reopened(path);
    for (const auto& c : StoredCases()) {
        ExpectStored(reopened, c);
    }
    EXPECT_TRUE(std::isnan(reopened.GetFloat("nan_float", 1.0F)));
    EXPECT_EQ(reopened.GetString("retyped"), "five");
    EXPECT_FALSE(reopened.Has("removed"));
    EXPECT_EQ(reopened.GetInt("removed", 9), 9);
    EXPECT_FALSE(reopened.Has("never_written"));

    reopened.DeleteAll();
    // A second store on the same path shows that the rows are gone from the file, not only from
    // the open store.
    EXPECT_FALSE(SqliteKeyValueStore(path).Has("user_chip"));
}

TEST(SqliteKeyValueStore, AValueWrittenJustBeforeTheProcessIsKilledIsKept) {
    ScratchFolder folder;
    const auto path = folder / "prefs.sqlite3";
    // The temporary store closes at the end of this statement, so no SQLite connection is open
    // across the fork; SQLite does not allow one to be carried into a child process.
    SqliteKeyValueStore(path).SetInt("user_chip", 1);

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        SqliteKeyValueStore store(path);
        store.SetInt("user_chip", 777);
        store.SetString("key_version", "0.1.0");
        // SIGKILL cannot be caught, so no destructor runs and nothing is flushed on exit. Both
        // values survive only if each setter has already handed its write to the file.
        raise(SIGKILL);
        _exit(0); // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Without this check a child that failed early and left in another way could be mistaken for a
    // killed one.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer was not killed";

    SqliteKeyValueStore reopened(path);
    EXPECT_EQ(reopened.GetInt("user_chip"), 777);
    EXPECT_EQ(reopened.GetString("key_version"), "0.1.0");
}

TEST(SqliteKeyValueStore, ValuesWrittenTogetherAreAllStoredOrNoneIs) {
    ScratchFolder folder;
    const auto path = folder / "prefs.sqlite3";
    SqliteKeyValueStore store(path);
    store.SetTogether({{"user_chip", std::int32_t{1150}}, {"iap_order_A", std::int32_t{1150}}});
    // Read through a second store while the first is open, so the pair must already be committed.
    EXPECT_EQ(SqliteKeyValueStore(path).GetInt("iap_order_A"), 1150);

    // Another program holds the file: the write cannot commit and leaves neither value behind.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // A connection in the same process is enough, as SQLite locks connections against each other.
    // The lock lasts until the rollback below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_THROW(store.SetTogether({{"user_chip", std::int32_t{1700}}, {"iap_order_B", std::int32_t{550}}}),
                 std::runtime_error);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The old 1150 and the missing order show that neither half of the refused pair was kept, in
    // the file or in the store.
    EXPECT_EQ(store.GetInt("user_chip"), 1150);
    EXPECT_FALSE(store.Has("iap_order_B"));
    // The same pair goes through once the lock is gone: a refused write leaves the store usable
    // and still writing to the file.
    store.SetTogether({{"user_chip", std::int32_t{1700}}, {"iap_order_B", std::int32_t{550}}});
    EXPECT_EQ(SqliteKeyValueStore(path).GetInt("user_chip"), 1700);
}

TEST(SqliteKeyValueStore, SqlLookingKeysAndValuesAreStoredAsTheyAre) {
    ScratchFolder folder;
    const auto path = folder / "prefs.sqlite3";
    const std::vector<std::string> texts = {"'; DROP TABLE kv; --", "\"); DELETE FROM kv; --", "?1", "%s%n",
                                            "x' OR '1'='1"};
    {
        SqliteKeyValueStore store(path);
        store.SetInt("user_chip", 50);
        // Each text serves once as a key and once as a value, so both places are tried.
        for (const auto& text : texts) {
            store.SetString(text, text + " value");
            store.SetString("value of " + text, text);
        }
        // Pasted into a WHERE clause, this key would match every row and take user_chip with it.
        // As plain data it removes one row, and the row that holds the same text as its value
        // stays.
        store.Delete("x' OR '1'='1");
    }
    SqliteKeyValueStore reopened(path);
    EXPECT_EQ(reopened.GetInt("user_chip"), 50);
    for (const auto& text : texts) {
        EXPECT_EQ(reopened.GetString("value of " + text), text);
    }
    EXPECT_EQ(reopened.GetString("'; DROP TABLE kv; --"), "'; DROP TABLE kv; -- value");
    EXPECT_FALSE(reopened.Has("x' OR '1'='1"));
}

// Overwrites bytes from the given offset and keeps the rest of the file. Opening for both reading
// and writing does not truncate but fails on a missing file, so the second open creates it. Empty
// bytes still leave an empty file behind.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes, std::streamoff at = 0) {
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!file) {
        file.open(path, std::ios::binary | std::ios::out);
    }
    file.seekp(at);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Makes a valid SQLite database without the store's kv table. A failed ASSERT leaves only this
// helper, not the test that called it.
void MakeForeignDatabase(const std::filesystem::path& path) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE scores (name TEXT, points INTEGER)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

// 200 values of 100 characters are over 20,000 bytes, enough to fill several pages of 4096. The
// inner block closes the store before its file is patched. The patch runs from byte 4104 to 7104,
// inside page two, which spans 4096 to 8191.
void MakeDamagedStore(const std::filesystem::path& path) {
    {
        SqliteKeyValueStore store(path);
        for (int i = 0; i < 200; ++i) {
            store.SetString("key " + std::to_string(i), std::string(100, 'x'));
        }
    }
    // Page two onward holds the table; the header stays intact so only a check of the pages notices.
    WriteBytes(path, std::string(3000, '\x5a'), 4096 + 8);
}

struct UnreadableCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    // A plain function pointer, which takes the helpers above as well as a lambda that captures
    // nothing.
    void (*make)(const std::filesystem::path&);
};

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const UnreadableCase& c, std::ostream* os) {
    *os << c.name;
}

class SqliteKeyValueStoreUnreadable : public testing::TestWithParam<UnreadableCase> {};

TEST_P(SqliteKeyValueStoreUnreadable, IsMovedAsideAndTheStoreStartsEmptyAndWorks) {
    ScratchFolder folder;
    const auto path = folder / "prefs.sqlite3";
    GetParam().make(path);
    std::ifstream original(path, std::ios::binary);
    // Read before the store opens the file, to compare with what ends up beside it.
    const std::string originalBytes((std::istreambuf_iterator<char>(original)), {});
    // The first name is taken already, so the store has to move on to number 2 and not overwrite
    // the earlier file.
    WriteBytes(folder / "prefs.sqlite3.corrupt-1", "an earlier casualty");

    // Starts after the file is made, so that only the store opened on the unreadable file and the
    // one after it are counted.
    ScopedLogCapture log;
    {
        SqliteKeyValueStore store(path);
        // The damaged store did hold this key; its absence shows that the new store starts empty.
        EXPECT_FALSE(store.Has("key 1"));
        store.SetInt("user_chip", 300);
    }
    // The replacement must open as a normal store. Had it been moved aside too, the value would be
    // gone and the warning count below would be 2.
    EXPECT_EQ(SqliteKeyValueStore(path).GetInt("user_chip"), 300);

    const auto aside = folder / "prefs.sqlite3.corrupt-2";
    std::ifstream moved(aside, std::ios::binary);
    // Compared inside EXPECT_TRUE so that a failure does not print whole binary files.
    EXPECT_TRUE(std::string((std::istreambuf_iterator<char>(moved)), {}) == originalBytes)
        << "the unreadable file was changed before it was moved aside";
    EXPECT_EQ(log->Count(LogLevel::Warning, "could not be read"), 1U);
    EXPECT_TRUE(log->Contains(aside.string()));
}

// One unreadable file of each kind: no SQLite header at all, a sound database with other tables,
// and a sound header over broken pages. The last argument names the tests after the cases.
INSTANTIATE_TEST_SUITE_P(
    Files, SqliteKeyValueStoreUnreadable,
    testing::Values(UnreadableCase{"Garbage",
                                   [](const std::filesystem::path& p) {
                                       WriteBytes(p, "not a database at all, just bytes \x01\x02\x03" +
                                                         std::string(2000, '?'));
                                   }},
                    UnreadableCase{"ForeignSchema", MakeForeignDatabase},
                    UnreadableCase{"DamagedPages", MakeDamagedStore}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs one or more statements on a connection of its own and closes it, so no lock is left when
// the store opens next.
void Exec(const std::filesystem::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A row edited by another program: SQLite would hand back "abc" as 0 and 4294967373 as 77.
TEST(SqliteKeyValueStore, AValueNotOfItsTypeOrRangeReadsAsTheDefaultWithOneLineNamingTheKey) {
    ScratchFolder folder;
    const auto path = folder / "prefs.sqlite3";
    // Opening the store creates the kv table that the rows below are inserted into.
    SqliteKeyValueStore(path).SetInt("user_chip", 1);
    // The second column is the type tag: 0 for rows read by GetInt, 1 for GetFloat, 2 for
    // GetString. 4294967373 is 2^32 + 77, so cutting it to 32 bits would give 77. 1e300 is far
    // beyond the largest float, about 3.4e38. The last two rows carry tags that match no type.
    Exec(path,
         "INSERT OR REPLACE INTO kv VALUES ('too_big', 0, 4294967373), ('text_int', 0, 'abc'),"
         "('huge', 0, 99999999999), ('real_int', 0, 2.5), ('blob_text', 2, x'41'),"
         "('text_float', 1, '1.5'), ('huge_float', 1, 1e300), ('odd_tag', 7, 1), ('text_tag', 'int', 1)");
    const SqliteKeyValueStore store(path);
    ScopedLogCapture log;
    for (const char* key : {"too_big", "text_int", "huge", "real_int", "odd_tag", "text_tag"}) {
        EXPECT_EQ(store.GetInt(key, -7), -7) << key;
        // The second read gives the default again but must not log a second line for the same key.
        EXPECT_EQ(store.GetInt(key, -7), -7) << key;
        // The opening and closing quotes keep "huge" from matching a line about "huge_float".
        EXPECT_EQ(log->Count(LogLevel::Warning, std::string("\"") + key + "\" is not of its type"), 1U)
            << key;
    }
    EXPECT_EQ(store.GetString("blob_text", "none"), "none");
    EXPECT_EQ(store.GetFloat("text_float", -7.0F), -7.0F);
    EXPECT_EQ(store.GetFloat("huge_float", -7.0F), -7.0F);
    // Bad rows spoil only themselves; a good row in the same file still reads.
    EXPECT_EQ(store.GetInt("user_chip"), 1);
}

TEST(SqliteKeyValueStore, TablesBesideItsOwnAreLeftAloneAndTheStoreKept) {
    ScratchFolder folder;
    const auto path = folder / "prefs.sqlite3";
    SqliteKeyValueStore(path).SetInt("user_chip", 900);
    // Unlike the foreign database above, this file has the kv table too, so the extra table is no
    // reason to move it aside.
    Exec(path, "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('mine')");
    ScopedLogCapture log;
    SqliteKeyValueStore store(path);
    EXPECT_EQ(store.GetInt("user_chip"), 900);
    store.SetInt("user_chip", 901);
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.sqlite3.corrupt-1"));
    EXPECT_EQ(log->Count(LogLevel::Warning), 0U);
}

// Another process holds the file: one that keeps even readers out (an exclusive locking mode), or one in
// the middle of a write. The store waits its time-out, then plays on in memory and says so; nothing moves.
TEST(SqliteKeyValueStore, AFileLockedByAnotherProcessIsWaitedForThenLeftForMemory) {
    ScratchFolder folder;
    const auto path = folder / "prefs.sqlite3";
    SqliteKeyValueStore(path).SetInt("user_chip", 900);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    // Takes the write lock at once while readers may go on, so the store can open and read but not
    // write.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        ScopedLogCapture log;
        SqliteKeyValueStore store(path);
        EXPECT_EQ(store.GetInt("user_chip"), 900) << "readers still read beside a writer";
        // The file cannot take this write; from here on the store keeps its values in memory, and
        // the reads below come from there.
        store.SetInt("user_chip", 950);
        // A purchase and its grant are refused rather than kept where an exit would lose them.
        EXPECT_THROW(
            store.SetTogether({{"user_chip", std::int32_t{1500}}, {"iap_order_A", std::int32_t{550}}}),
            std::runtime_error);
        EXPECT_FALSE(store.Has("iap_order_A"));
        store.SetString("name", "kept");
        EXPECT_EQ(store.GetInt("user_chip"), 950);
        EXPECT_EQ(store.GetString("name"), "kept");
        store.Delete("name");
        EXPECT_FALSE(store.Has("name"));
        // Several writes and a delete meet the lock, but the change to memory is reported once.
        EXPECT_EQ(log->Count(LogLevel::Warning, "is locked by another process; progress is kept in memory"),
                  1U);
    }
    // COMMIT ends the write. In exclusive locking mode a connection keeps its lock after a
    // transaction, so the empty one that follows is there to take it and hold it until the
    // connection closes.
    sqlite3_exec(holder, "COMMIT; PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT", nullptr, nullptr,
                 nullptr);
    EXPECT_THROW(SqliteKeyValueStore{path}, StoreUnavailableError) << "not even readable";
    sqlite3_close(holder);
    // 900, not 950: what was kept in memory never reached the file, and the lock did it no harm.
    EXPECT_EQ(SqliteKeyValueStore(path).GetInt("user_chip"), 900);
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.sqlite3.corrupt-1"));
}

TEST(SqliteKeyValueStore, AnEmptyFileIsAFreshStoreNotACorruptOne) {
    ScratchFolder folder;
    const auto path = folder / "prefs.sqlite3";
    // Creates a file of zero bytes, which SQLite takes for a new, empty database.
    WriteBytes(path, "");
    ScopedLogCapture log;
    SqliteKeyValueStore(path).SetInt("user_chip", 1);
    EXPECT_EQ(SqliteKeyValueStore(path).GetInt("user_chip"), 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.sqlite3.corrupt-1"));
    EXPECT_EQ(log->Count(LogLevel::Warning), 0U);
}

TEST(SqliteKeyValueStore, AFolderThatCannotHoldTheFileIsAnErrorNamingThePath) {
    ScratchFolder folder;
    WriteBytes(folder / "plain-file", "not a folder");
    // The parent of this path is a regular file, so neither a folder nor a database can be made
    // there.
    const auto path = folder / "plain-file" / "prefs.sqlite3";
    try {
        SqliteKeyValueStore store(path);
        FAIL() << "opened a store below a plain file";
    } catch (const StoreUnavailableError& error) {
        // The message has to carry the full path; an exception of another type would not be caught
        // here and fails the test.
        EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
    }
}

TEST(SqliteKeyValueStore, WritesFromSeveralThreadsAreAllKept) {
    ScratchFolder folder;
    const auto path = folder / "prefs.sqlite3";
    constexpr int THREADS = 4;
    constexpr int WRITES = 40;
    {
        SqliteKeyValueStore store(path);
        std::vector<std::thread> writers;
        for (int t = 0; t < THREADS; ++t) {
            // The thread number is copied because the loop variable changes while the threads run.
            // The store is shared by reference, so all threads are joined before the block closes
            // it.
            writers.emplace_back([&store, t] {
                for (int i = 0; i < WRITES; ++i) {
                    store.SetInt("t" + std::to_string(t) + "_" + std::to_string(i), i);
                    // Each thread must see its own write at once, even while the others are
                    // writing. Keys carry the thread number, so no two threads share one.
                    EXPECT_EQ(store.GetInt("t" + std::to_string(t) + "_" + std::to_string(i), -1), i);
                }
            });
        }
        for (auto& writer : writers) {
            writer.join();
        }
    }
    SqliteKeyValueStore reopened(path);
    for (int t = 0; t < THREADS; ++t) {
        // The last key of each thread, with the value 39, stands for its 40 writes.
        EXPECT_EQ(reopened.GetInt("t" + std::to_string(t) + "_" + std::to_string(WRITES - 1), -1),
                  WRITES - 1);
    }
}

} // namespace
