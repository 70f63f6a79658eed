// The simulation command as the program runs it: the summary, the same summary for the same seed, the trace
// file's lines, and bad input refused with status 2 without touching the player's data folder.
#include "App/Program.h"
#include "Engine2D/Log.h"
#include "Engine2D/SqliteKeyValueStore.h"
#include "support/FakeEnvironment.h"
#include "support/ScratchFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

using TestSupport::ScratchFolder;

struct SimulationRun {
    int status;
    std::string out;
    std::string err;
};

// Runs the program once with its default data location pointed at home/data. The helper does not
// create that folder, so a test can check whether it exists to learn if the run touched the
// player's data.
SimulationRun RunIn(const ScratchFolder& home, const std::vector<std::string>& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    Engine2D::ScopedLogCapture quiet;
    const int status =
        Program(out, err, TestSupport::FakeEnvironment({{"XDG_DATA_HOME", (home / "data").string()}}))
            .Run(arguments);
    return {status, out.str(), err.str()};
}

// The summary without its last line, the wall-clock speed.
std::string WithoutSpeed(const std::string& summary) {
    // Cuts at the start of the phrase, so everything before the speed stays comparable. If the
    // phrase is absent, find gives npos and the whole summary is returned.
    return summary.substr(0, summary.find("games per second"));
}

TEST(SimulationCommandTest, PrintsASummaryThatTheSeedDecides) {
    ScratchFolder home;
    // The seed has to stay last, because the test later replaces it through back().
    const std::vector<std::string> arguments{"--headless", "--simulate",       "30",     "--mode", "allfives",
                                             "--seats",    "learned,blocking", "--seed", "9"};
    const auto first = RunIn(home, arguments);
    ASSERT_EQ(first.status, 0) << first.err;
    for (const char* line : {"games: 30\n", "hands: ", "seat 0 (learned): wins ", "seat 1 (blocking): wins ",
                             "average points per hand ", "blocked hands: ", "games per second: "}) {
        EXPECT_NE(first.out.find(line), std::string::npos) << line << " missing from\n" << first.out;
    }
    EXPECT_NE(first.err.find("30/30 games"), std::string::npos) << "progress on stderr";
    // Same arguments, same summary: only the speed may differ between two runs, which is why it is
    // cut off first.
    EXPECT_EQ(WithoutSpeed(RunIn(home, arguments).out), WithoutSpeed(first.out));
    auto other = arguments;
    other.back() = "10";
    // A different seed must change the summary; otherwise the equality above could hold for a seed
    // that is ignored.
    EXPECT_NE(WithoutSpeed(RunIn(home, other).out), WithoutSpeed(first.out));
    EXPECT_FALSE(std::filesystem::exists(home / "data")) << "the player's folder is left alone";
}

TEST(SimulationCommandTest, TraceHasOneObjectPerLineStartingWithTheDeal) {
    ScratchFolder home;
    const auto file = home / "trace.jsonl";
    // No seats are given, so the greedy and blocking pair checked below is the default.
    const auto result =
        RunIn(home, {"--simulate", "2", "--mode", "draw", "--seed", "4", "--trace", file.string()});
    ASSERT_EQ(result.status, 0) << result.err;
    std::ifstream in(file);
    std::string line;
    std::vector<nlohmann::json> events;
    while (std::getline(in, line)) {
        events.push_back(nlohmann::json::parse(line));
    }
    ASSERT_FALSE(events.empty());
    const auto& deal = events.front();
    EXPECT_EQ(deal["event"], "deal");
    EXPECT_EQ(deal["seats"], nlohmann::json({"greedy", "blocking"}));
    EXPECT_EQ(deal["mode"], "draw");
    EXPECT_EQ(deal["hands"].size(), 2U);
    // The full set has 28 tiles: with 7 in each hand, 14 are left for the stock.
    EXPECT_EQ(deal["hands"][0].size() + deal["hands"][1].size() + deal["stock"].size(), 28U);
    // The leader opens directly after the deal, with no draw or pass before it. Since the line is
    // still empty, the end is "first" and there is no tile to play against.
    EXPECT_EQ(events[1]["event"], "play");
    EXPECT_EQ(events[1]["seat"], deal["leader"]);
    EXPECT_EQ(events[1]["end"], "first");
    EXPECT_TRUE(events[1]["against"].is_null());
    EXPECT_EQ(events.back()["event"], "game_end");
    const auto gameEnds =
        std::count_if(events.begin(), events.end(), [](const auto& e) { return e["event"] == "game_end"; });
    // One game_end per requested game, however many hands each game took.
    EXPECT_EQ(gameEnds, 2);
    for (const auto& event : events) {
        if (event["event"] == "play") {
            EXPECT_EQ(event["tile"].size(), 4U);
            EXPECT_EQ(event["count"], 0) << "no count outside All Fives";
        }
    }
}

// Binary mode keeps the bytes as they are for the before-and-after comparison. A file that does
// not exist reads as empty.
std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SimulationCommandTest, TraceNeverTakesTheNameOfAFileTheGameKeepsNorLeavesHalfATrace) {
    ScratchFolder home;
    // The store is a temporary, closed at the end of the statement, so the program does not find
    // it open.
    Engine2D::SqliteKeyValueStore(home / "prefs.sqlite3").SetInt("user_block_total_score", 5);
    std::ofstream(home / "dominoes.log") << "a log line\n";
    std::ofstream(home / "remote_config_state.json") << "{}";
    for (const char* kept :
         {"prefs.sqlite3", "prefs.sqlite3-wal", "dominoes.log", "remote_config_state.json"}) {
        // The -wal name is refused whether or not such a file exists at this moment; if it does
        // not, both readings are empty and still equal.
        const auto before = Contents(home / kept);
        const auto result = RunIn(home, {"--simulate", "2", "--trace", (home / kept).string()});
        EXPECT_EQ(result.status, 2) << kept;
        EXPECT_NE(result.err.find("would replace a file the game keeps"), std::string::npos) << result.err;
        EXPECT_EQ(Contents(home / kept), before) << kept;
    }
    // Equal bytes are one check; the store must also still open and return the saved score.
    EXPECT_EQ(Engine2D::SqliteKeyValueStore(home / "prefs.sqlite3").GetInt("user_block_total_score"), 5);

    const auto trace = home / "games.jsonl";
    std::ofstream(trace) << "the last trace\n";
    // A folder sitting on the .partial name stops the trace from being written there. The run
    // fails with status 2 and the finished trace from before is untouched.
    std::filesystem::create_directory(home / "games.jsonl.partial");
    EXPECT_EQ(RunIn(home, {"--simulate", "2", "--trace", trace.string()}).status, 2);
    EXPECT_EQ(Contents(trace), "the last trace\n") << "a trace that cannot be written leaves the old one";
    // The obstacle has to go before the next run, which needs that name for its unfinished trace.
    std::filesystem::remove(home / "games.jsonl.partial");
    ASSERT_EQ(RunIn(home, {"--simulate", "2", "--trace", trace.string()}).status, 0);
    // rfind with position 0 can match only at the start, so 0 means the file now begins with a
    // JSON object.
    EXPECT_EQ(Contents(trace).rfind("{\"", 0), 0U) << "the complete trace took the name";
    EXPECT_FALSE(std::filesystem::exists(home / "games.jsonl.partial"));
}

struct BadInput {
    std::vector<std::string> arguments;
    std::string message;
};

class SimulationBadInputTest : public ::testing::TestWithParam<BadInput> {};

// Each case must fail before any summary is printed, so stdout stays empty and the reason is on
// stderr.
TEST_P(SimulationBadInputTest, ExitsWithStatusTwoAndAClearMessage) {
    ScratchFolder home;
    auto arguments = GetParam().arguments;
    for (auto& argument : arguments) {
        // The table is built before a scratch folder exists, so it holds this marker instead. It
        // becomes a path whose parent folder is missing, which makes the trace impossible to open.
        if (argument == "UNWRITABLE") {
            argument = (home / "no-such-folder" / "trace.jsonl").string();
        }
    }
    const auto result = RunIn(home, arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
    EXPECT_TRUE(result.out.empty()) << result.out;
    EXPECT_FALSE(std::filesystem::exists(home / "data")) << "nothing reaches the player's store";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SimulationBadInputTest,
    ::testing::Values(
        BadInput{{"--simulate", "5", "--seats", "greedy,wizard"}, "--seats needs two seat kinds"},
        BadInput{{"--simulate", "5", "--seats", "greedy"}, "--seats needs two seat kinds"},
        BadInput{{"--simulate", "5", "--mode", "chess"}, "--mode must be draw, block or allfives"},
        BadInput{{"--simulate", "0"}, "--simulate needs a number of games"},
        BadInput{{"--simulate", "ten"}, "--simulate needs a number of games"},
        BadInput{{"--simulate", "5", "--trace", "UNWRITABLE"}, "cannot write the trace file"}));

} // namespace
