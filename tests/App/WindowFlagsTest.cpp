// The window flags: sizes, screenshot timing and the combinations that make no sense.
#include "App/CommandLine.h"

#include <gtest/gtest.h>

namespace {

// Parses argument lists with CommandLine::Parse and looks at which of two results comes back, the
// options or an error. A table of cases checks acceptance and the reason for refusal, and a
// separate test checks that accepted values arrive in the options.
struct FlagCase {
    std::vector<std::string> arguments;
    // Empty: accepted. Otherwise a part of the error message.
    std::string error;
};

class WindowFlags : public testing::TestWithParam<FlagCase> {};

TEST_P(WindowFlags, AreCheckedWithAClearReason) {
    const auto parsed = CommandLine::Parse(GetParam().arguments);
    if (GetParam().error.empty()) {
        EXPECT_TRUE(std::holds_alternative<ProgramOptions>(parsed));
    } else {
        // Must be fatal, because std::get on the other alternative would throw instead of
        // reporting a failed check.
        ASSERT_TRUE(std::holds_alternative<CommandLineError>(parsed));
        EXPECT_NE(std::get<CommandLineError>(parsed).message.find(GetParam().error), std::string::npos)
            << std::get<CommandLineError>(parsed).message;
    }
}

// The sizes cover a missing, zero, negative, oversized and surplus part, with 1x1 as the smallest
// accepted. "nan" has a row of its own because it can be read as a floating-point number, and a
// plain test for being below zero does not catch it.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowFlags,
    testing::Values(FlagCase{{"--window", "720x1280"}, ""}, FlagCase{{"--window=1x1"}, ""},
                    FlagCase{{"--window", "720"}, "needs a size"},
                    FlagCase{{"--window", "0x960"}, "needs a size"},
                    FlagCase{{"--window", "-5x960"}, "needs a size"},
                    FlagCase{{"--window", "99999x960"}, "needs a size"},
                    FlagCase{{"--window", "540x960x2"}, "needs a size"},
                    FlagCase{{"--screenshot", "a.png", "--after", "1.5"}, ""},
                    FlagCase{{"--screenshot", "a.png", "--after", "-1"}, "seconds"},
                    FlagCase{{"--screenshot", "a.png", "--after", "nan"}, "seconds"},
                    FlagCase{{"--after", "1"}, "--after needs --screenshot"},
                    FlagCase{{"--headless", "--screenshot", "a.png"}, "cannot be used with --headless"},
                    FlagCase{{"--headless", "--window", "540x960"}, "cannot be used with --headless"},
                    FlagCase{{"--scene", "DemoScene", "--headless"}, ""}));

// Shares its name with the fixture without a clash: the parameterised suite is registered under
// the prefix Cases/.
TEST(WindowFlags, ValuesReachTheOptions) {
    const auto parsed = CommandLine::Parse(std::vector<std::string>{
        "--window", "600x800", "--screenshot", "shot.png", "--after", "2.5", "--scene", "DemoScene"});
    ASSERT_TRUE(std::holds_alternative<ProgramOptions>(parsed));
    const auto& options = std::get<ProgramOptions>(parsed);
    EXPECT_EQ(options.windowSize, (std::pair{600, 800}));
    EXPECT_EQ(options.screenshot, std::filesystem::path("shot.png"));
    // Exact comparison is fine here, since 2.5 has an exact binary form.
    EXPECT_EQ(options.screenshotAfter, 2.5);
    EXPECT_EQ(options.scene, "DemoScene");
}

} // namespace
