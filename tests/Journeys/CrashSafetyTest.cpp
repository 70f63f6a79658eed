// A player's session killed with SIGKILL at seeded moments and started again on the same data folder each
// time: the session runs in a child (this program started again, see CrashJourneyChild.cpp) on the real
// file store, killed as the chosen store write of its run begins. After every kill the store file must be
// sound and hold exactly what the committed writes left, the chips must be the test's tally of the moves
// that completed (the one under way counted only when the store shows all of it), counters and records
// never go back, and the next start reaches the menu.
#include "Data/Prefs.h"
#include "Engine2D/DataFolder.h"
#include "Engine2D/Random.h"
#include "UI/Dialog/ThankYouDialog.h"
#include "UI/Items/LuckyDrawItem.h"
#include "support/ChildProcess.h"
#include "support/CrashJournal.h"
#include "support/ScratchFolder.h"

#include <algorithm>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sqlite3.h>

namespace {

using namespace TestSupport::CrashJournal;
using TestSupport::ChildProcess;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int KILLS = 40;
#else
constexpr int KILLS = 200;
#endif
// Games a run plays after its start before it goes back to the menu and quits.
constexpr int GAMES_PER_RUN = 1;
// The writes of a run the first kills are spread over, until whole runs have shown how many there are.
constexpr std::int64_t FIRST_WRITES_GUESS = 300;
constexpr std::int32_t PACK_CHIPS = 550;
// A child that says nothing for this long is stuck (its own waits give up well before).
constexpr auto SILENCE = std::chrono::seconds(60);

// Counters of the player's progress: a kill may stop them, never turn them back.
constexpr std::string_view RISING[] = {Prefs::user_game_played, Prefs::user_win,   Prefs::user_lose,
                                       Prefs::user_exp,         Prefs::user_level, Prefs::rating_count,
                                       "app_open_count"};

// A chip move the child announced and has not yet seen in the store; `any` for the table, where a lucky
// draw card or the thank-you gift may come.
struct Announced {
    std::string what;
    std::int32_t delta = 0;
    bool any = false;
    // What the move stores beside the chips, and that key's value before it.
    Entries marker;
    std::optional<std::string> markerBefore;
};

std::optional<std::string> Find(const Contents& contents, const std::string& key) {
    const auto found = contents.find(key);
    return found == contents.end() ? std::nullopt : std::optional(found->second);
}

std::int64_t IntOf(const Contents& contents, std::string_view key) {
    const auto value = Find(contents, std::string(key));
    return value && value->starts_with("i") ? std::stoll(value->substr(1)) : 0;
}

std::string Describe(const Contents& contents) {
    std::string out;
    for (const auto& [key, value] : contents) {
        out += " " + key + "=" + value.substr(0, 40);
    }
    return out;
}

// What differs between what the store holds and what the writes left.
std::string Difference(const Contents& stored, const Contents& written) {
    Contents extra;
    Contents missing;
    std::set_difference(stored.begin(), stored.end(), written.begin(), written.end(),
                        std::inserter(extra, extra.end()));
    std::set_difference(written.begin(), written.end(), stored.begin(), stored.end(),
                        std::inserter(missing, missing.end()));
    return "stored but never written:" + Describe(extra) + "; written but not stored:" + Describe(missing);
}

// The store file as a reader finds it after the kill: its check, and every row.
std::optional<Contents> ReadStoreFile(const std::filesystem::path& file, std::string& problem) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        problem = "cannot open the store: " + std::string(db ? sqlite3_errmsg(db) : "");
        sqlite3_close(db);
        return std::nullopt;
    }
    std::string check;
    Contents rows;
    const auto each = [&](const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
            problem = std::string(sql) + ": " + sqlite3_errmsg(db);
            return;
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
            row(statement);
        }
        sqlite3_finalize(statement);
    };
    each("PRAGMA integrity_check",
         [&](sqlite3_stmt* s) { check += reinterpret_cast<const char*>(sqlite3_column_text(s, 0)); });
    each("SELECT key, type, value FROM kv", [&](sqlite3_stmt* s) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
        rows[reinterpret_cast<const char*>(sqlite3_column_text(s, 0))] = EncodeRow(
            sqlite3_column_int(s, 1), sqlite3_column_int64(s, 2), sqlite3_column_double(s, 2),
            text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(s, 2))) : "");
    });
    sqlite3_close(db);
    if (check != "ok") {
        problem += " the store's integrity check says: " + check;
        return std::nullopt;
    }
    return problem.empty() ? std::optional(rows) : std::nullopt;
}

class CrashSafetyTest : public testing::Test {
protected:
    TestSupport::ScratchFolder scratch;
    // What the committed writes left, and the write under way.
    Contents written;
    std::optional<Entries> writing;
    // The test's own count of the chips: every announced move once the child saw it stored.
    std::int64_t tally = 0;
    std::optional<Announced> announced;
    // Packs asked for that the store may still deliver at a later start.
    int owedPacks = 0;
    std::map<std::string, std::int64_t, std::less<>> risen;
    std::int64_t writes = 0;
    std::int64_t mostWrites = 0;
    int kills = 0;
    int menus = 0;
    int moves = 0;
    std::set<std::string> kinds;

    std::set<std::int32_t> TableMoves() const {
        std::set<std::int32_t> moves(LuckyDrawItem::amountChip50.begin(), LuckyDrawItem::amountChip50.end());
        moves.insert(ThankYouDialog::CLAIM_CHIPS);
        return moves;
    }

    // This program again, in the child, with the session's settings and its output in the folder's log.
    std::function<int(int)> Body(std::int64_t killAt, std::uint64_t seed) const {
        const std::string folder = scratch.Path().string();
        const std::string log = (scratch / "child.log").string();
        std::vector<std::string> settings = {"DOMINOES_CRASH_CHILD=" + folder,
                                             "DOMINOES_CRASH_KILL_AT=" + std::to_string(killAt),
                                             "DOMINOES_CRASH_SEED=" + std::to_string(seed),
                                             "DOMINOES_CRASH_GAMES=" + std::to_string(GAMES_PER_RUN)};
        for (char** entry = environ; *entry != nullptr; ++entry) {
            if (!std::string_view(*entry).starts_with("DOMINOES_CRASH_")) {
                settings.emplace_back(*entry);
            }
        }
        return [settings, log](int out) {
            auto env = settings;
            env.push_back("DOMINOES_CRASH_PIPE=" + std::to_string(out));
            std::vector<char*> envp;
            for (auto& entry : env) {
                envp.push_back(entry.data());
            }
            envp.push_back(nullptr);
            const int logFile = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
            ::dup2(logFile, STDOUT_FILENO);
            ::dup2(logFile, STDERR_FILENO);
            std::string self = "/proc/self/exe";
            // The session runs before the first test would (an environment set up for it), so one is chosen.
            std::string filter = "--gtest_filter=CrashSafetyTest.*";
            char* argv[] = {self.data(), filter.data(), nullptr};
            ::execve(argv[0], argv, envp.data());
            return 127;
        };
    }

    // One run of the session; true when it was killed, false when it ended by itself.
    bool Run(std::int64_t killAt, std::uint64_t seed) {
        ChildProcess child(Body(killAt, seed));
        writes = 0;
        bool killed = false;
        for (;;) {
            const auto line = child.Line(SILENCE);
            if (!line) {
                ADD_FAILURE() << "the child fell silent or died unasked" << LogTail();
                return false;
            }
            if (*line == "kill") {
                killed = child.Kill();
                EXPECT_TRUE(killed) << "the child ended before the kill";
                break;
            }
            Hear(*line);
            if (*line == "end" || line->starts_with("fault") || HasFatalFailure()) {
                break;
            }
        }
        // What it said before the kill landed still counts.
        while (const auto rest = child.Line(std::chrono::milliseconds(0))) {
            Hear(*rest);
        }
        if (!killed) {
            EXPECT_EQ(child.Wait(), 0) << LogTail();
            mostWrites = std::max(mostWrites, writes);
        }
        CheckStore(killed ? "after kill " + std::to_string(kills + 1) : "after a run that ended");
        return killed;
    }

    void Hear(const std::string& line) {
        std::istringstream words(line);
        std::string what;
        words >> what;
        if (what == "b") {
            words >> writes;
            writing = ParseEntries(words);
        } else if (what == "w" && writing) {
            Apply(written, *writing);
            writing.reset();
        } else if (what == "act") {
            Announce(words);
        } else if (what == "moved") {
            std::int32_t delta = 0;
            words >> delta;
            Moved(delta);
        } else if (what == "menu") {
            std::int64_t balance = 0;
            words >> balance;
            ++menus;
            Settle(balance, "at the menu", false);
        } else if (what == "fault") {
            ADD_FAILURE() << "the session: " << Unescape(line.substr(6)) << LogTail();
        }
    }

    void Announce(std::istringstream& words) {
        EXPECT_TRUE(!announced || announced->any)
            << "the child announced " << announced->what << " and never saw it";
        Announced next;
        std::string delta;
        words >> next.what >> delta;
        next.any = delta == "*";
        next.delta = next.any ? 0 : std::stoi(delta);
        next.marker = ParseEntries(words);
        if (!next.marker.empty()) {
            next.markerBefore = Find(written, next.marker.front().first);
        }
        kinds.insert(next.what);
        announced = next;
    }

    void Moved(std::int32_t delta) {
        ++moves;
        ASSERT_TRUE(announced.has_value()) << "a move of " << delta << " chips nobody announced";
        if (announced->any) {
            EXPECT_TRUE(TableMoves().contains(delta)) << delta << " chips at the table";
        } else {
            EXPECT_EQ(delta, announced->delta) << announced->what;
            announced.reset();
        }
        tally += delta;
    }

    // The moves the stored `balance` may hold beyond the tally: the announced one, packs owed.
    void Settle(std::int64_t balance, const std::string& when, bool afterKill) {
        std::vector<std::int32_t> options{0};
        if (announced && announced->any) {
            const auto table = TableMoves();
            options.insert(options.end(), table.begin(), table.end());
        } else if (announced) {
            options.push_back(announced->delta);
        }
        for (int packs = 0; packs <= owedPacks; ++packs) {
            for (const auto option : options) {
                if (balance == tally + option + std::int64_t{PACK_CHIPS} * packs) {
                    owedPacks -= packs;
                    tally += std::int64_t{PACK_CHIPS} * packs;
                    if (afterKill) {
                        Resolve(option);
                    }
                    return;
                }
            }
        }
        ADD_FAILURE() << when << ": the store holds " << balance << " chips, the tally " << tally
                      << (announced ? " with " + announced->what + " under way" : std::string()) << ", "
                      << owedPacks << " packs owed";
    }

    // The announced move, found `stored` chips in the balance, either stored everything it stores or
    // nothing of it.
    void Resolve(std::int32_t storedChips) {
        if (!announced) {
            return;
        }
        const bool stored = storedChips != 0;
        tally += storedChips;
        if (!stored && announced->what == "pack") {
            ++owedPacks;
        }
        if (!announced->marker.empty()) {
            const auto& [key, value] = announced->marker.front();
            const auto now = Find(written, key);
            if (stored) {
                EXPECT_EQ(now, value)
                    << announced->what << " moved the chips but left " << key << " unstored";
            } else {
                EXPECT_EQ(now, announced->markerBefore)
                    << announced->what << " stored " << key << " without the chips";
            }
        }
    }

    void CheckStore(const std::string& when) {
        std::string problem;
        const auto stored = ReadStoreFile(scratch / Engine2D::DataFolder::STORE_FILE, problem);
        ASSERT_TRUE(stored.has_value()) << when << ": " << problem;
        if (*stored != written) {
            Contents finished = written;
            if (writing) {
                Apply(finished, *writing);
            }
            ASSERT_EQ(*stored, finished) << when << ": " << Difference(*stored, written);
            written = finished;
        }
        writing.reset();
        Settle(IntOf(written, Prefs::user_chip), when, true);
        announced.reset();
        for (const auto key : RISING) {
            const auto now = IntOf(written, key);
            auto& before = risen[std::string(key)];
            EXPECT_GE(now, before) << key << " went back " << when;
            before = std::max(before, now);
        }
    }

    std::string LogTail() const {
        std::ifstream log(scratch / "child.log");
        std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        constexpr std::size_t TAIL = 3000;
        return "\nthe child's log ends:\n" + (text.size() > TAIL ? text.substr(text.size() - TAIL) : text);
    }
};

TEST_F(CrashSafetyTest, EveryKillLeavesTheCommittedStoreTheTalliedChipsAndAGameThatStarts) {
    Engine2D::Random::Shared().Seed(26);
    for (int i = 0; i < KILLS && !HasFatalFailure();) {
        const auto spread = mostWrites > 0 ? mostWrites : FIRST_WRITES_GUESS;
        const auto killAt = Engine2D::Random::Shared().Range(1, static_cast<std::int32_t>(spread) + 1);
        if (Run(killAt, 100 + static_cast<std::uint64_t>(i))) {
            ++kills;
            ++i;
        }
    }
    ASSERT_FALSE(HasFatalFailure());
    // The last start after all the kills goes through a whole run and quits by itself.
    const int menusBefore = menus;
    EXPECT_FALSE(Run(0, 1));
    EXPECT_EQ(menus, menusBefore + 1) << "the last start reached the menu";
    EXPECT_EQ(kills, KILLS);
    EXPECT_GT(moves, KILLS / 4) << "the kills fell in a session that moved chips";
    for (const char* kind : {"welcome", "pack", "unlock", "stake", "table"}) {
        EXPECT_TRUE(kinds.contains(kind)) << "the session never did " << kind;
    }
}

} // namespace
