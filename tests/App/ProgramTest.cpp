// The program as a function and as the built binary: exit statuses, and what a run leaves in its data folder.
#include "App/Program.h"

#include "App/CommandLine.h"
#include "Engine2D/Device.h"
#include "Engine2D/KeyValueStore.h"
#include "Engine2D/Log.h"
#include "Engine2D/Random.h"
#include "Engine2D/SqliteKeyValueStore.h"
#include "support/FakeEnvironment.h"
#include "support/ProgramProcess.h"
#include "support/ScratchFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace {

using TestSupport::ScratchFolder;

// Runs the whole program in-process, with string streams for its output and a made-up environment,
// and checks the exit status, the printed text and the files left behind. RunProgram builds a
// Program, runs it and returns everything as a RunResult. Most tests give each run a scratch
// folder, and some write the store before the run or open it afterwards to see what was kept. The
// random generator, the language and the log are shared by the whole process, so tests can inspect
// them after a run but must restore what later tests rely on. The last test starts the built
// binary instead.
struct RunResult {
    int status;
    std::string out;
    std::string err;
};

// Runs the program with an environment of the test's own, so no run can reach the player's real folder.
RunResult RunProgram(std::vector<std::string> arguments, std::map<std::string, std::string> environment) {
    std::ostringstream out;
    std::ostringstream err;
    // The Program is a temporary, destroyed at the end of this statement, so it is gone before the
    // streams are read and before a caller opens the same store file.
    const int status = Program(out, err, TestSupport::FakeEnvironment(std::move(environment))).Run(arguments);
    return {status, out.str(), err.str()};
}

// A missing file reads as an empty string, so a search in it fails the test in the ordinary way.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Program, SetsUpTheDataFolderLogStoreSeedAndLanguage) {
    ScratchFolder home;
    // No --data-dir is given in the first run, so the program must derive this path itself by
    // adding "dominoes" to XDG_DATA_HOME.
    const auto folder = home / "data" / "dominoes";
    Engine2D::ScopedLogCapture log;
    const auto result = RunProgram({"--headless", "--seed", "42"},
                                   {{"XDG_DATA_HOME", (home / "data").string()}, {"LANG", "vi_VN.UTF-8"}});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("ran the launcher and the menu headless"), std::string::npos) << result.out;
    EXPECT_EQ(Engine2D::Random::Shared().SeedValue(), 42U);
    // The language comes from the environment here: "vi_VN.UTF-8" is reduced to "vi".
    EXPECT_EQ(Engine2D::Device::Language(), "vi");
    EXPECT_NE(ReadFile(folder / "dominoes.log").find("starting headless"), std::string::npos);
    EXPECT_TRUE(log->Contains("seed 42"));

    // The store is a temporary that closes with the statement, before the next run opens the same
    // file. That run gets an empty environment, so its folder and language can come only from the
    // flags.
    Engine2D::SqliteKeyValueStore(folder / "prefs.sqlite3").SetInt("user_chip", 900);
    EXPECT_EQ(RunProgram({"--headless", "--data-dir", folder.string(), "--lang", "en"}, {}).status, 0);
    EXPECT_EQ(Engine2D::Device::Language(), "en");
    EXPECT_EQ(Engine2D::SqliteKeyValueStore(folder / "prefs.sqlite3").GetInt("user_chip"), 900);
    // The language outlives the run, so it is put back for the tests that follow in this process.
    Engine2D::Device::SetLanguage(Engine2D::Device::DEFAULT_LANGUAGE);
}

TEST(Program, AnUnwritableDataFolderFallsBackToMemoryWithAWarning) {
    ScratchFolder home;
    // A regular file stands where a parent folder is needed, so creating the folder fails whatever
    // rights the user has, even for root. Taking away write permission would not stop root.
    std::ofstream(home / "file") << "in the way";
    const auto blocked = home / "file" / "dominoes";
    Engine2D::ScopedLogCapture log;
    const auto result = RunProgram({"--headless", "--data-dir", blocked.string()}, {});
    EXPECT_EQ(result.status, 0);
    // Exactly one warning names the folder: the problem is reported, but not again by each part
    // that wanted to write there.
    EXPECT_EQ(log->Count(Engine2D::LogLevel::Warning, blocked.string()), 1U);
    EXPECT_TRUE(log->Contains("without saving progress"));
    EXPECT_TRUE(log->Contains("data folder \"none\""));
}

// --table sits at the table at once, in the mode and for the stake asked for, which the 50 chips held
// cover exactly.
TEST(Program, HeadlessRunPlaysTheTableAndSaysWhatHappened) {
    struct Case {
        std::vector<std::string> flags;
        const char* setup;
    };
    const Case cases[] = {
        {{"--table", "draw"}, "(draw, no stake)"},
        {{"--table", "allfives", "--bet", "50"}, "(allfives, 50 chips at stake)"},
        {{"--table", "block"}, "(block, no stake)"},
    };
    for (const auto& c : cases) {
        ScratchFolder home;
        std::filesystem::create_directories(home / "d");
        // The balance has to be stored before the run. It equals the stake of the allfives case,
        // so a check that demanded more than the stake would refuse that table.
        Engine2D::SqliteKeyValueStore(home / "d" / "prefs.sqlite3").SetInt("user_chip", 50);
        auto arguments = c.flags;
        arguments.insert(arguments.end(), {"--headless", "--seed", "3", "--data-dir", (home / "d").string()});
        const auto result = RunProgram(arguments, {});
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_NE(result.out.find(std::string("played the table ") + c.setup), std::string::npos)
            << result.out;
        EXPECT_NE(result.out.find("the player holds"), std::string::npos) << result.out;
        EXPECT_NE(result.out.find("the computer holds"), std::string::npos) << result.out;
        EXPECT_NE(result.out.find("on the line"), std::string::npos) << result.out;
    }
}

// A new profile holds no chips: a stake above the balance is refused before the table takes it.
TEST(Program, AQuickStartStakeAboveTheBalanceIsRefused) {
    ScratchFolder home;
    const auto folder = home / "d";
    const auto result =
        RunProgram({"--headless", "--table", "draw", "--bet", "500", "--data-dir", folder.string()}, {});
    // The balance is known only after the store has been read, yet the refusal ends with the same
    // status as a mistyped flag.
    EXPECT_EQ(result.status, CommandLine::USAGE_ERROR_STATUS);
    EXPECT_NE(result.err.find("--bet 500 is more than the 0 chips"), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
    // The fallback of -1 tells a key that was never written from a stored balance of 0.
    EXPECT_EQ(Engine2D::SqliteKeyValueStore(folder / "prefs.sqlite3").GetInt("user_chip", -1), -1)
        << "nothing is stored";
}

// The number shown for a hand deals it again at the table, whatever the run's other draws.
TEST(Program, AReplayedTableDealsItsFirstHandFromTheDealNumber) {
    // Each call gets a fresh folder, so nothing saved by one run can affect the next. The status
    // check is an EXPECT because GoogleTest's ASSERT macros return without a value and cannot be
    // used in a function that returns a string.
    const auto headless = [](std::vector<std::string> flags, const char* seed) {
        ScratchFolder home;
        flags.insert(flags.end(), {"--headless", "--seed", seed, "--data-dir", (home / "d").string()});
        const auto result = RunProgram(flags, {});
        EXPECT_EQ(result.status, 0) << result.err;
        return result.out;
    };
    // Larger than 2147483647, the signed 32-bit maximum, but below 2^32, so the number also shows
    // that it is carried as unsigned from the flag to the output.
    const std::string asked = "deal number 3141592653";
    // The control run: with seed 3 and no --replay the number must be absent, otherwise finding it
    // below would prove nothing.
    EXPECT_EQ(headless({"--table", "block"}, "3").find(asked), std::string::npos)
        << "a drawn deal is not the asked one";
    // Two seeds change the run's other draws, and the first deal must carry the requested number
    // under both.
    for (const char* seed : {"3", "8"}) {
        const auto out = headless({"--replay", "3141592653", "--table", "block"}, seed);
        EXPECT_NE(out.find("(block, no stake)"), std::string::npos) << out;
        EXPECT_NE(out.find(asked), std::string::npos) << out;
    }
    EXPECT_NE(headless({"--replay", "3141592653"}, "3").find("(draw, no stake)"), std::string::npos)
        << "a replay without a mode sits at a Draw table";
}

TEST(Program, HeadlessSceneFlagOpensTheMenuWithoutTheLauncher) {
    ScratchFolder home;
    const auto result =
        RunProgram({"--headless", "--scene", "MenuScene", "--data-dir", (home / "d").string()}, {});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("ran the scene MenuScene headless"), std::string::npos) << result.out;
    // An unknown scene name is answered as a usage error. The folder is the one the first run has
    // already set up.
    EXPECT_EQ(
        RunProgram({"--headless", "--scene", "NoSuchScene", "--data-dir", (home / "d").string()}, {}).status,
        CommandLine::USAGE_ERROR_STATUS);
}

TEST(Program, HelpAndVersionPrintAndExitWithoutSettingUp) {
    // The folder is given together with --help to show that help takes precedence: the path must
    // still not exist afterwards. Comparing the whole output also rules out extra lines.
    const auto help = RunProgram({"--help", "--data-dir", "/nonexistent/never-created"}, {});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, CommandLine::HelpText());
    EXPECT_FALSE(std::filesystem::exists("/nonexistent/never-created"));
    const auto version = RunProgram({"--version"}, {});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "dominoes " + Engine2D::Device::AppVersion() + "\n");
}

TEST(Program, ABadCommandLineExitsWithStatusTwoAndAHint) {
    const auto result = RunProgram({"--lang", "fr"}, {});
    EXPECT_EQ(result.status, CommandLine::USAGE_ERROR_STATUS);
    EXPECT_NE(result.err.find("--lang"), std::string::npos);
    EXPECT_NE(result.err.find("dominoes --help"), std::string::npos);
    // The message belongs on the error stream only, so a script reading standard output gets
    // nothing from a refused command.
    EXPECT_TRUE(result.out.empty());
}

// The summary up to the speed lines, which alone may differ between two runs.
std::string ArenaSummary(const std::string& out) {
    // Cuts before the "threads:" line, and so drops the speed line printed after it as well. If
    // the marker is absent, find gives npos and the whole text is kept.
    return out.substr(0, out.find("threads:"));
}

TEST(Program, TheArenaPrintsEachSeatsWinsWithAnIntervalAndItsSpeed) {
    // The seed is fixed so that the two runs below play the same 40 games and differ only in the
    // number of threads.
    const std::vector<std::string> arena{"--arena",         "40",     "--mode", "block", "--seats",
                                         "greedy,blocking", "--seed", "5"};
    auto onTwo = arena;
    onTwo.insert(onTwo.end(), {"--threads", "2"});
    const auto result = RunProgram(onTwo, {});
    ASSERT_EQ(result.status, 0) << result.err;
    for (const char* expected :
         {"mode: block\n", "seats: greedy,blocking\n", "games: 40\n", "seat 0 (greedy): wins ",
          "seat 1 (blocking): wins ", "95 % confidence", "average points per game",
          "blocked hands: ", "threads: 2\n", "hands per second: "}) {
        EXPECT_NE(result.out.find(expected), std::string::npos) << expected << "\n" << result.out;
    }
    auto onOne = arena;
    onOne.insert(onOne.end(), {"--threads", "1"});
    // How the games are shared among threads must not reach the results: wins, intervals and
    // averages have to match character for character.
    EXPECT_EQ(ArenaSummary(RunProgram(onOne, {}).out), ArenaSummary(result.out));
}

TEST(ProgramBinary, ExitsWithStatusTwoForABadFlag) {
    // Stops with a clear failure when the binary has not been built, before trying to start it.
    ASSERT_TRUE(std::filesystem::exists(TestSupport::ProgramProcess::Binary()));
    ScratchFolder folder;
    const auto result = TestSupport::ProgramProcess::Run(folder.Path(), {"--seed", "x"});
    // The literal 2 pins the status that shells and scripts see; comparing with the constant would
    // let a change to it pass unnoticed.
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("--seed"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("--help"), std::string::npos) << result.err;
}

} // namespace
