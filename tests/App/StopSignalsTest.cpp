// The program as a child process asked to stop: headless, in a window and while simulating, it shuts down
// cleanly on SIGTERM, SIGINT and SIGHUP, says so in its log and exits 0 (128 + 1 for a hang-up).
#include "support/ProgramProcess.h"
#include "support/ScratchFolder.h"

#include <csignal>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using TestSupport::ProgramProcess;
using TestSupport::ScratchFolder;

struct StopCase {
    const char* name;
    std::vector<std::string> flags;
    int signal;
    int status;
    // Logged once the run is under way: the signal is sent after it.
    const char* started;
    const char* logged;
};

void PrintTo(const StopCase& c, std::ostream* out) {
    *out << c.name;
}

class StopSignalsTest : public testing::TestWithParam<StopCase> {};

TEST_P(StopSignalsTest, TheRunShutsDownCleanlyAndSaysSo) {
    const StopCase& c = GetParam();
    ScratchFolder folder;
    auto flags = c.flags;
    if (flags.empty() || flags.front() != "--simulate") {
        flags.insert(flags.end(), {"--data-dir", (folder / "data").string()});
    }
    // A slow remote configuration keeps the services starting for a while, so the signal finds them busy.
    ProgramProcess program(folder.Path(), flags, {{"DOMINOES_FIREBASE_FETCH_LATENCY", "30"}});
    ASSERT_TRUE(ProgramProcess::WaitForText(folder / "stderr", c.started, 60s)) << c.name;
    program.Signal(c.signal);
    // Generous: a sanitized window run on a busy machine draws slowly, and the wait ends as soon as it exits.
    const auto result = program.Wait(120s);
    ASSERT_TRUE(result.status.has_value()) << "ended by signal " << result.signal << "\n" << result.err;
    EXPECT_EQ(*result.status, c.status) << result.err;
    EXPECT_NE(result.err.find(c.logged), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, StopSignalsTest,
    testing::Values(
        StopCase{"HeadlessTerm", {"--headless"}, SIGTERM, 0, "starting headless", "Shut down on SIGTERM"},
        StopCase{"HeadlessInt", {"--headless"}, SIGINT, 0, "starting headless", "Shut down on SIGINT"},
        StopCase{
            "HeadlessHup", {"--headless"}, SIGHUP, 128 + SIGHUP, "starting headless", "Shut down on SIGHUP"},
        StopCase{"WindowTerm",
                 {"--window", "270x480"},
                 SIGTERM,
                 0,
                 "AppsFlyer: constructor",
                 "Shut down on SIGTERM"},
        StopCase{"WindowHup",
                 {"--window", "270x480"},
                 SIGHUP,
                 128 + SIGHUP,
                 "AppsFlyer: constructor",
                 "Closing the window on SIGHUP"},
        StopCase{"SimulationInt",
                 {"--simulate", "10000000", "--seed", "3"},
                 SIGINT,
                 0,
                 "simulating: 0/",
                 "stopped on SIGINT after"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
