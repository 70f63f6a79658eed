// The command line: accepted flags fill the options, every mistake is named and leads to --help.
#include "App/CommandLine.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// Tests the command-line parser through its result, a variant that holds either the filled options
// or an error. This wrapper takes its vector by value so that a test can pass a braced list
// directly. The acceptance tests read the options and compare them field by field. The rejections
// are a table: each row runs as a test of its own, its error is turned into the usage message, and
// that text is searched for a fragment naming the mistake. The last test holds the help text
// against the list of options, so the two cannot drift apart.
std::variant<ProgramOptions, CommandLineError> Parse(std::vector<std::string> arguments) {
    return CommandLine::Parse(arguments);
}

TEST(CommandLine, FillsTheOptionsFromEveryAcceptedForm) {
    // Values come both as the next argument and after an equals sign, and a space inside a path
    // survives. The first seed is 2^64 - 1, the largest 64-bit value, so reading it through a
    // signed or narrower type would be refused or changed.
    const auto parsed = Parse({"--headless", "--data-dir", "/tmp/d d", "--lang=vi", "--seed",
                               "18446744073709551615", "--seed=7", "--version", "--help"});
    // The streamed std::get runs only when the assertion fails, which is when the variant holds
    // the error; on success it would throw.
    ASSERT_TRUE(std::holds_alternative<ProgramOptions>(parsed)) << std::get<CommandLineError>(parsed).message;
    const auto& options = std::get<ProgramOptions>(parsed);
    EXPECT_TRUE(options.headless);
    EXPECT_TRUE(options.showHelp);
    EXPECT_TRUE(options.showVersion);
    EXPECT_EQ(options.dataDir, std::filesystem::path("/tmp/d d"));
    EXPECT_EQ(options.language, "vi");
    EXPECT_EQ(options.seed, 7U) << "the last of a repeated flag wins";

    const auto none = std::get<ProgramOptions>(Parse({}));
    EXPECT_FALSE(none.headless || none.showHelp || none.showVersion);
    // A value that was not given stays empty instead of taking a default, so "--seed 0" can be
    // told apart from no seed at all.
    EXPECT_FALSE(none.seed || none.language || none.dataDir);
}

TEST(CommandLine, SettingsKeepTheirOrderAndValuesMayHoldEqualsSigns) {
    // Only the first equals sign after the flag separates name from value. In
    // "--setting=native_side=none" the first one ends the flag and the second ends the setting's
    // name. An empty value is kept, and a value may start with dashes because it is already joined
    // to its name.
    const auto parsed = Parse({"--setting", "store_page=https://a.example/?x=1", "--setting=native_side=none",
                               "--setting", "store_page=", "--setting", "app_store_id=--not-a-flag"});
    ASSERT_TRUE(std::holds_alternative<ProgramOptions>(parsed)) << std::get<CommandLineError>(parsed).message;
    // A list of pairs and not a map: store_page is given twice, and both entries must come through
    // in the order typed.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"store_page", "https://a.example/?x=1"},
        {"native_side", "none"},
        {"store_page", ""},
        {"app_store_id", "--not-a-flag"}};
    EXPECT_EQ(std::get<ProgramOptions>(parsed).settings, expected);
}

TEST(CommandLine, ARejectedSettingIsNotEchoed) {
    // Without an equals sign nothing shows which part is the name, so the whole argument may be a
    // secret pasted by mistake. Other flags quote the value they refuse; this one must not.
    const auto parsed = Parse({"--setting", "s3cr3t-key-value"});
    ASSERT_TRUE(std::holds_alternative<CommandLineError>(parsed));
    EXPECT_EQ(std::get<CommandLineError>(parsed).message.find("s3cr3t"), std::string::npos);
}

struct BadCase {
    std::vector<std::string> arguments;
    // A fragment the usage message must contain, not the whole message, so wording around it may
    // change freely.
    std::string named;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show a failing row; the quotes
// keep empty arguments and spaces visible.
void PrintTo(const BadCase& c, std::ostream* os) {
    for (const auto& argument : c.arguments) {
        *os << "'" << argument << "' ";
    }
}

class CommandLineRejects : public testing::TestWithParam<BadCase> {};

TEST_P(CommandLineRejects, WithAMessageNamingTheProblem) {
    const auto parsed = Parse(GetParam().arguments);
    ASSERT_TRUE(std::holds_alternative<CommandLineError>(parsed));
    // The checks run on the finished usage message and not on the bare error, since the pointer to
    // --help is required in what the user reads.
    const std::string message = CommandLine::UsageMessage(std::get<CommandLineError>(parsed));
    EXPECT_NE(message.find(GetParam().named), std::string::npos) << message;
    EXPECT_NE(message.find("--help"), std::string::npos) << message;
    // A refused value is shown up to 200 characters, so 400 leaves room for the text around it,
    // while an uncut value of 5000 characters would fail here.
    EXPECT_LT(message.size(), 400U) << "a long value is shown cut";
}

// Several rows sit just past a limit: 18446744073709551616 is 2^64, one more than the largest
// seed, and 4294967296 is 2^32, one more than the largest 32-bit deal number. In "--data-dir
// --headless" the second flag must not be swallowed as the folder, yet "-1" after --seed is taken
// as a value and then refused. The counts are of the full text before cutting: two dashes and 300
// letters give 302. Tests are named by position, so a row added in the middle renumbers those
// after it.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, CommandLineRejects,
    testing::Values(
        BadCase{{"--frobnicate"}, "unknown option '--frobnicate'"}, BadCase{{"-h"}, "unknown option '-h'"},
        BadCase{{"play"}, "unexpected argument 'play'"}, BadCase{{"--seed", "x"}, "--seed"},
        BadCase{{"--seed", "-1"}, "not '-1'"}, BadCase{{"--seed", "12abc"}, "not '12abc'"},
        BadCase{{"--seed", "18446744073709551616"}, "--seed"}, BadCase{{"--seed="}, "--seed"},
        BadCase{{"--seed"}, "--seed needs a value"}, BadCase{{"--lang", "fr"}, "--lang must be en or vi"},
        BadCase{{"--lang", "EN"}, "not 'EN'"}, BadCase{{"--lang"}, "--lang needs a value"},
        BadCase{{"--data-dir", "--headless"}, "--data-dir needs a value"},
        BadCase{{"--data-dir="}, "--data-dir needs a folder"},
        BadCase{{"--headless=yes"}, "--headless takes no value"},
        BadCase{{"--setting", "secretvalue"}, "--setting needs name=value"},
        BadCase{{"--setting", "=x"}, "--setting needs name=value"},
        BadCase{{"--setting", "Store Page=x"}, "--setting needs name=value"},
        BadCase{{"--setting"}, "--setting needs a value"},
        BadCase{{"--mode", "block"}, "--mode chooses the mode of the simulated games and needs --simulate"},
        BadCase{{"--seats", "greedy,learned"}, "--seats chooses the simulated seats and needs --simulate"},
        BadCase{{"--trace", "t.jsonl"}, "--trace writes the simulated games and needs --simulate"},
        BadCase{{"--table", "draw", "--simulate", "3"},
                "--table opens the table scene and cannot be used with --simulate"},
        BadCase{{"--simulate", "3", "--bench"},
                "--simulate plays games of its own and cannot be used with --bench"},
        BadCase{{"--bench", "--table", "block"}, "cannot be used with --bench"},
        BadCase{{"--simulate", "3", "--data-dir", "d"},
                "--data-dir is the player's data, which simulated games never touch and cannot be used with "
                "--simulate"},
        BadCase{{"--bench", "--seed", "4"}, "--seed seeds the run, which the bench does itself"},
        BadCase{{"--seed", std::string(250, '9')}, "not '" + std::string(200, '9') + "... (250 characters)'"},
        BadCase{{"--lang=" + std::string(5000, 'x')}, "(5000 characters)"},
        BadCase{{"--" + std::string(300, 'q')}, "(302 characters)"},
        BadCase{{"--arena", "0"}, "--arena needs a number of games"}, BadCase{{"--arena", "-5"}, "not '-5'"},
        BadCase{{"--arena", "ten"}, "not 'ten'"},
        BadCase{{"--arena", "5", "--mode", "fives"}, "--mode must be draw, block or allfives"},
        BadCase{{"--arena", "5", "--seats", "greedy,wizard"}, "not 'greedy,wizard'"},
        BadCase{{"--arena", "5", "--seats", "expert"}, "--seats needs two seat kinds"},
        BadCase{{"--arena", "5", "--threads", "0"}, "--threads needs a number of threads"},
        BadCase{{"--arena", "5", "--threads", "2x"}, "not '2x'"},
        BadCase{{"--threads", "4"}, "--threads needs --arena"},
        BadCase{{"--arena", "5", "--simulate", "5"}, "--arena cannot be used with"},
        BadCase{{"--replay", "4294967296"}, "--replay needs a deal number"},
        BadCase{{"--replay", "-1"}, "not '-1'"}, BadCase{{"--replay", "12.3"}, "not '12.3'"},
        BadCase{{"--replay"}, "--replay needs a value"},
        BadCase{{"--replay", "7", "--arena", "5"}, "cannot be used with --arena"},
        BadCase{{"--arena", std::string(300, '7')}, "(300 characters)"},
        BadCase{{"--arena", "5", "--threads", std::string(300, '7')}, "(300 characters)"},
        BadCase{{"--replay", std::string(300, '7')}, "(300 characters)"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(CommandLine, HelpListsEveryFlag) {
    const std::string help = CommandLine::HelpText();
    // Walking the option list means that a flag added there without a place in the help text fails
    // here, with no change to this test.
    for (const auto& option : CommandLine::Options()) {
        EXPECT_NE(help.find(std::string(option.name)), std::string::npos) << option.name;
        EXPECT_NE(help.find(std::string(option.help)), std::string::npos) << option.name;
    }
}

} // namespace
