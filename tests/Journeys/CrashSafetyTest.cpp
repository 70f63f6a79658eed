// A player's session killed with SIGKILL at seeded moments and started again on the same data folder each
// time: the session runs in a child (this program started again, see CrashJourneyChild.cpp) on the real
// file store, killed at a seeded store write of its run (right after it committed, or wherever the child
// has got to when the kill lands). After every kill the store file must be sound and hold exactly what the
// committed writes left, the chips must be the test's tally of the moves that completed (one under way
// counted only when the store shows all it stores), the progress counters never go back, and the next
// start reaches the menu.
#include "Data/Prefs.h"
#include "Engine2D/DataFolder.h"
#include "Engine2D/Random.h"
#include "UI/Dialog/ThankYouDialog.h"
#include "UI/Items/LuckyDrawItem.h"
#include "support/ChildProcess.h"
#include "support/CrashJournal.h"
#include "support/JourneyStakes.h"
#include "support/ScratchFolder.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sqlite3.h>
#include <thread>

namespace {

using TestSupport::Journey::PACK_CHIPS;

using namespace TestSupport::CrashJournal;
using TestSupport::ChildProcess;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int KILLS = 40;
constexpr int SWEPT = 20;
#else
constexpr int KILLS = 200;
// Of those, fresh first launches killed right after their 1st, 2nd, ... write: every write of a first
// session up to its first stake is a moment of its own.
constexpr int SWEPT = 50;
#endif
// Sessions played side by side, each on its own folder, so a machine with cores to spare is done sooner.
constexpr int PLAYERS = 4;
// Long sessions, each killed (KILLS - SWEPT) / LONG_SESSIONS times.
constexpr int LONG_SESSIONS = 4;
// Games a run plays after its start before it goes back to the menu and quits.
constexpr int GAMES_PER_RUN = 1;
// A run is killed at one of its first writes: a start takes some twenty, a hand of the saved game
// about as many, so the kills fall on starts, on the first session's gifts and purchases and, as the
// saved game moves on from run to run, on every part of a game to its result and the next stake.
constexpr std::int32_t KILL_WITHIN = 70;
// The child's end of its pipe, past the standard three.
constexpr int PIPE_END = 9;
// A child that says nothing for this long is stuck (its own waits give up well before).
constexpr auto SILENCE = std::chrono::seconds(60);

// Counters of the player's progress: a kill may stop them, never turn them back.
constexpr std::string_view RISING[] = {Prefs::user_game_played, Prefs::user_win,   Prefs::user_lose,
                                       Prefs::user_exp,         Prefs::user_level, Prefs::rating_count,
                                       "app_open_count"};

// A chip move the child announced and has not yet seen in the store.
struct Announced {
    std::string what;
    std::vector<std::int32_t> deltas;
    // What the move stores beside the chips.
    Entries marker;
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

// One data folder and the runs started on it, one after the other, with what the test knows of it.
class Session {
public:
    explicit Session(int number) : _number(number) {}

    // Runs until `kills` runs have been killed, then one that must end by itself. Half the kills land
    // exactly after a write has committed, half wherever the child has got to as the parent acts.
    void Play(int kills, Engine2D::Random& random) {
        while (this->kills < kills && !::testing::Test::HasFatalFailure()) {
            const auto killAt = random.Range(1, KILL_WITHIN + 1);
            if (Run(killAt, random.Range(0, 2) == 0, random.NextUInt(), GAMES_PER_RUN)) {
                ++this->kills;
            }
        }
        End(random, GAMES_PER_RUN);
    }
    // A first launch killed right after its write `killAt`, then a start that must go on from there.
    void Sweep(std::int64_t killAt, Engine2D::Random& random) {
        if (Run(killAt, true, random.NextUInt(), GAMES_PER_RUN)) {
            ++kills;
        }
        End(random, 0);
    }
    // A start after the last kill, with `games` played before it quits.
    void End(Engine2D::Random& random, int games) {
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        const int menusBefore = menus;
        EXPECT_FALSE(Run(0, false, random.NextUInt(), games)) << Name();
        EXPECT_EQ(menus, menusBefore + 1) << Name() << ": the last start reached the menu";
    }

    std::string Name() const { return "session " + std::to_string(_number); }

    int _number;
    TestSupport::ScratchFolder scratch;
    // What the committed writes left, and the write under way.
    Contents written;
    std::optional<Entries> writing;
    // The test's own count of the chips: every announced move once the child saw it stored.
    std::int64_t tally = 0;
    std::deque<Announced> announced;
    // The child is at the table, where a lucky draw card or the thank-you gift may come at any time.
    bool atTable = false;
    // Packs asked for that the store may still deliver at a later start.
    int owedPacks = 0;
    std::map<std::string, std::int64_t, std::less<>> risen;
    std::int64_t writes = 0;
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
    // Everything is made ready before the fork: other sessions' threads run in this process meanwhile, so
    // the child calls nothing but dup2, open and execve.
    struct Launch {
        std::vector<std::string> strings;
        std::vector<char*> environment;
        std::vector<char*> arguments;
        std::string log;
    };
    std::function<int(int)> Body(std::int64_t killAt, bool exact, std::uint64_t seed, int games) const {
        auto launch = std::make_shared<Launch>();
        launch->log = (scratch / "child.log").string();
        launch->strings = {
            "/proc/self/exe",
            // The session runs before the first test would, so one is chosen.
            "--gtest_filter=CrashSafetyTest.*", "DOMINOES_CRASH_PIPE=" + std::to_string(PIPE_END),
            "DOMINOES_CRASH_CHILD=" + scratch.Path().string(),
            "DOMINOES_CRASH_KILL_AT=" + std::to_string(killAt), "DOMINOES_CRASH_SEED=" + std::to_string(seed),
            "DOMINOES_CRASH_KILL_EXACT=" + std::to_string(exact ? 1 : 0),
            "DOMINOES_CRASH_GAMES=" + std::to_string(games)};
        for (char** entry = environ; *entry != nullptr; ++entry) {
            if (!std::string_view(*entry).starts_with("DOMINOES_CRASH_")) {
                launch->strings.emplace_back(*entry);
            }
        }
        for (std::size_t i = 0; i < launch->strings.size(); ++i) {
            (i < 2 ? launch->arguments : launch->environment).push_back(launch->strings[i].data());
        }
        launch->arguments.push_back(nullptr);
        launch->environment.push_back(nullptr);
        return [launch](int out) {
            // dup2 onto itself would keep the close-on-exec flag.
            if (out == PIPE_END) {
                ::fcntl(out, F_SETFD, 0);
            } else {
                ::dup2(out, PIPE_END);
            }
            const int log = ::open(launch->log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
            ::dup2(log, STDOUT_FILENO);
            ::dup2(log, STDERR_FILENO);
            ::execve(launch->arguments[0], launch->arguments.data(), launch->environment.data());
            return 127;
        };
    }

    // One run of the session; true when it was killed, false when it ended by itself.
    bool Run(std::int64_t killAt, bool exact, std::uint64_t seed, int games) {
        ChildProcess child(Body(killAt, exact, seed, games));
        writes = 0;
        bool killed = false;
        for (;;) {
            const auto line = child.Line(SILENCE);
            if (!line) {
                ADD_FAILURE() << Name() << ": the child fell silent or died unasked" << LogTail();
                return false;
            }
            if (*line == "kill") {
                killed = child.Kill();
                EXPECT_TRUE(killed) << "the child ended before the kill";
                break;
            }
            Hear(*line);
            if (*line == "end" || line->starts_with("fault") || ::testing::Test::HasFatalFailure()) {
                break;
            }
        }
        // What it said before the kill landed still counts.
        while (const auto rest = child.Line(std::chrono::milliseconds(0))) {
            Hear(*rest);
        }
        if (!killed) {
            EXPECT_EQ(child.Wait(), 0) << Name() << LogTail();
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
            std::string whose;
            words >> delta >> whose;
            Moved(delta, whose == "own");
        } else if (what == "menu") {
            std::int64_t balance = 0;
            words >> balance;
            ++menus;
            Settle(balance, "at the menu", false);
        } else if (what == "fault") {
            ADD_FAILURE() << Name() << ": " << Unescape(line.substr(6)) << LogTail();
        }
    }

    void Announce(std::istringstream& words) {
        Announced next;
        std::string deltas;
        words >> next.what >> deltas;
        kinds.insert(next.what);
        if (deltas == "*") {
            atTable = true;
            return;
        }
        // One of several amounts, as "100|50".
        std::istringstream each(deltas);
        for (std::string delta; std::getline(each, delta, '|');) {
            next.deltas.push_back(std::stoi(delta));
        }
        next.marker = ParseEntries(words);
        announced.push_back(next);
    }

    // A move the child saw stored: one it announced, in order, or one of the table's dialogs.
    void Moved(std::int32_t delta, bool own) {
        ++moves;
        if (own) {
            EXPECT_TRUE(!announced.empty() && std::ranges::count(announced.front().deltas, delta) > 0)
                << Name() << ": a move of " << delta << " chips nobody announced";
            if (!announced.empty()) {
                announced.pop_front();
            }
        } else {
            EXPECT_TRUE(atTable && TableMoves().contains(delta))
                << Name() << ": " << delta << " chips at the table";
        }
        tally += delta;
    }

    // The sums the first `count` announced moves may come to.
    std::set<std::int64_t> Sums(std::size_t count) const {
        std::set<std::int64_t> sums{0};
        for (std::size_t i = 0; i < count; ++i) {
            std::set<std::int64_t> longer;
            for (const auto sum : sums) {
                for (const auto delta : announced[i].deltas) {
                    longer.insert(sum + delta);
                }
            }
            sums = longer;
        }
        return sums;
    }

    // The moves the stored `balance` may hold beyond the tally: the first of those announced, in order, a
    // move at the table, packs owed. After a kill they are settled: the ones stored are counted, and each
    // stored all it stores or nothing of it.
    void Settle(std::int64_t balance, const std::string& when, bool afterKill) {
        std::vector<std::int32_t> table{0};
        if (atTable) {
            const auto moves = TableMoves();
            table.insert(table.end(), moves.begin(), moves.end());
        }
        for (std::size_t first = 0; first <= announced.size(); ++first) {
            for (const auto prefix : Sums(first)) {
                for (int packs = 0; packs <= owedPacks; ++packs) {
                    for (const auto move : table) {
                        if (balance != tally + prefix + move + std::int64_t{PACK_CHIPS} * packs) {
                            continue;
                        }
                        owedPacks -= packs;
                        tally += std::int64_t{PACK_CHIPS} * packs;
                        if (afterKill) {
                            tally += prefix + move;
                            Resolve(first);
                        }
                        return;
                    }
                }
            }
        }
        ADD_FAILURE() << Name() << " " << when << ": the store holds " << balance << " chips, the tally "
                      << tally << " with " << announced.size() << " moves announced"
                      << (atTable ? " at the table" : "") << " and " << owedPacks << " packs owed";
    }

    // The first `stored` announced moves are in the store with everything they store; the rest left
    // nothing of theirs.
    void Resolve(std::size_t stored) {
        for (std::size_t i = 0; i < announced.size(); ++i) {
            const auto& move = announced[i];
            if (i >= stored && move.what == "pack") {
                ++owedPacks;
            }
            if (move.marker.empty()) {
                continue;
            }
            const auto& [key, value] = move.marker.front();
            const auto now = Find(written, key);
            if (i < stored) {
                EXPECT_EQ(now, value)
                    << Name() << ": " << move.what << " moved the chips but left " << key << " unstored";
            } else {
                EXPECT_NE(now, value)
                    << Name() << ": " << move.what << " stored " << key << " without the chips";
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
        announced.clear();
        atTable = false;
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

TEST(CrashSafetyTest, EveryKillLeavesTheCommittedStoreTheTalliedChipsAndAGameThatStarts) {
    std::vector<std::unique_ptr<Session>> sessions;
    std::vector<std::function<void()>> jobs;
    for (int i = 0; i < LONG_SESSIONS + SWEPT; ++i) {
        sessions.push_back(std::make_unique<Session>(i));
        auto& session = *sessions.back();
        if (i < LONG_SESSIONS) {
            jobs.emplace_back([&session, i] {
                Engine2D::Random random(26 + static_cast<std::uint64_t>(i));
                session.Play((KILLS - SWEPT) / LONG_SESSIONS + (i < (KILLS - SWEPT) % LONG_SESSIONS ? 1 : 0),
                             random);
            });
        } else {
            jobs.emplace_back([&session, i] {
                Engine2D::Random random(26 + static_cast<std::uint64_t>(i));
                session.Sweep(i - LONG_SESSIONS + 1, random);
            });
        }
    }
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> players;
    for (int i = 0; i < PLAYERS; ++i) {
        players.emplace_back([&] {
            for (auto job = next++; job < jobs.size(); job = next++) {
                jobs[job]();
            }
        });
    }
    for (auto& player : players) {
        player.join();
    }
    ASSERT_FALSE(HasFatalFailure());
    int kills = 0;
    std::set<std::string> kinds;
    for (const auto& session : sessions) {
        kills += session->kills;
        kinds.insert(session->kinds.begin(), session->kinds.end());
        EXPECT_GT(session->moves, 0) << session->Name() << " moved no chips";
    }
    EXPECT_EQ(kills, KILLS);
    for (const char* kind : {"welcome", "pack", "unlock", "stake", "table", "collect"}) {
        EXPECT_TRUE(kinds.contains(kind)) << "no session did " << kind;
    }
}

} // namespace
