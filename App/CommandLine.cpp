// Parsing of the program's flags from the option table.
#include "App/CommandLine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <vector>

namespace {

// Turns the program's arguments into a ProgramOptions or into one error message. Parse looks each
// flag up in the option table and calls that row's apply function, which checks the text and
// stores it, or returns the rest of a sentence that OptionError puts the flag's name before. Once
// all arguments are read, CheckCombinations tests the flags given against the rule table, so their
// order on the command line does not matter there. The first problem found ends the parsing.
// HelpText is built from the same option table, so a new flag needs a row there, and a rule only
// if it conflicts with or depends on others.
constexpr std::array<std::string_view, 2> SUPPORTED_LANGUAGES = {"en", "vi"};

// A value echoed in a message is cut here, so a pasted blob cannot flood the terminal.
constexpr std::size_t LONGEST_SHOWN_VALUE = 200;

// A value of 250 characters comes back as its first 200 followed by "... (250 characters)"; one of
// exactly 200 is shown whole.
std::string Shown(std::string_view value) {
    if (value.size() <= LONGEST_SHOWN_VALUE) {
        return std::string(value);
    }
    return std::string(value.substr(0, LONGEST_SHOWN_VALUE)) + "... (" + std::to_string(value.size()) +
           " characters)";
}

std::optional<std::string> ApplyLanguage(ProgramOptions& options, std::string_view value) {
    if (std::find(SUPPORTED_LANGUAGES.begin(), SUPPORTED_LANGUAGES.end(), value) ==
        SUPPORTED_LANGUAGES.end()) {
        return "must be en or vi, not '" + Shown(value) + "'";
    }
    options.language = std::string(value);
    return std::nullopt;
}

// Accepts the full unsigned 64-bit range, 0 included. A number too large for it makes from_chars
// report an error, so it is refused and does not wrap round.
std::optional<std::string> ApplySeed(ProgramOptions& options, std::string_view value) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
    // from_chars stops at the first character it cannot use and still reports success, so "12x"
    // would read as 12 without the comparison of `end`. The other number parsers here make the
    // same test.
    if (value.empty() || error != std::errc() || end != value.data() + value.size()) {
        return "needs a whole number from 0 to " + std::to_string(std::numeric_limits<std::uint64_t>::max()) +
               ", not '" + Shown(value) + "'";
    }
    options.seed = seed;
    return std::nullopt;
}

std::optional<std::string> ApplyDataDir(ProgramOptions& options, std::string_view value) {
    if (value.empty()) {
        return "needs a folder";
    }
    options.dataDir = std::filesystem::path(value);
    return std::nullopt;
}

// At most this many games in one run: enough for any study, and a run that ends in reasonable time.
constexpr std::int32_t MAX_SIMULATED_GAMES = 10'000'000;

// Reads into a signed type, so "-5" parses as a number and is then refused by the lower bound, as
// is 0. Text beyond 32 bits already fails in from_chars.
std::optional<std::string> ApplySimulate(ProgramOptions& options, std::string_view value) {
    std::int32_t games = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), games);
    if (value.empty() || error != std::errc() || end != value.data() + value.size() || games < 1 ||
        games > MAX_SIMULATED_GAMES) {
        return "needs a number of games from 1 to " + std::to_string(MAX_SIMULATED_GAMES) + ", not '" +
               Shown(value) + "'";
    }
    options.simulate = games;
    return std::nullopt;
}

// Enough for any study; a billion games take hours even on many cores.
constexpr std::int64_t MAX_ARENA_GAMES = 1'000'000'000;
// More threads than this is a typo on any machine the game runs on.
constexpr std::int32_t MAX_THREADS = 1024;

std::optional<std::string> ApplyArena(ProgramOptions& options, std::string_view value) {
    std::int64_t games = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), games);
    if (value.empty() || error != std::errc() || end != value.data() + value.size() || games < 1 ||
        games > MAX_ARENA_GAMES) {
        return "needs a number of games from 1 to " + std::to_string(MAX_ARENA_GAMES) + ", not '" +
               Shown(value) + "'";
    }
    options.arena = games;
    return std::nullopt;
}

std::optional<std::string> ApplyThreads(ProgramOptions& options, std::string_view value) {
    std::int32_t threads = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), threads);
    if (value.empty() || error != std::errc() || end != value.data() + value.size() || threads < 1 ||
        threads > MAX_THREADS) {
        return "needs a number of threads from 1 to " + std::to_string(MAX_THREADS) + ", not '" +
               Shown(value) + "'";
    }
    options.threads = threads;
    return std::nullopt;
}

// Unlike ApplyTable, which keeps the word as text, this stores the enum value. The names are
// matched exactly, so "Draw" is refused.
std::optional<std::string> ApplyMode(ProgramOptions& options, std::string_view value) {
    using Dominoes::Rules::GameMode;
    constexpr std::array<std::pair<std::string_view, GameMode>, 3> modes = {
        {{"draw", GameMode::Draw}, {"block", GameMode::Block}, {"allfives", GameMode::AllFives}}};
    for (const auto& [name, mode] : modes) {
        if (name == value) {
            options.mode = mode;
            return std::nullopt;
        }
    }
    return "must be draw, block or allfives, not '" + Shown(value) + "'";
}

std::optional<std::string> ApplySeats(ProgramOptions& options, std::string_view value) {
    const auto comma = value.find(',');
    const auto first = ParseSeatKind(value.substr(0, comma));
    // Without the test for a missing comma, npos + 1 would wrap to 0 and the whole text would be
    // read again, so a lone "greedy" would pass as both seats.
    const auto second =
        comma == std::string_view::npos ? std::nullopt : ParseSeatKind(value.substr(comma + 1));
    if (!first || !second) {
        return "needs two seat kinds out of greedy, blocking, learned and expert, as KIND,KIND, not '" +
               Shown(value) + "'";
    }
    options.seats = {*first, *second};
    return std::nullopt;
}

std::optional<std::string> ApplyTrace(ProgramOptions& options, std::string_view value) {
    if (value.empty()) {
        return "needs a file";
    }
    options.trace = std::filesystem::path(value);
    return std::nullopt;
}

// Largest side accepted: beyond it a window is surely a typo, and textures would fail on most drivers.
constexpr int MAXIMUM_WINDOW_SIDE = 16384;

// The whole text as an int, or empty when it is blank, too large or followed by anything else.
// Negative numbers do come through, so the caller checks the range.
std::optional<int> WholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

std::optional<std::string> ApplyWindow(ProgramOptions& options, std::string_view value) {
    const std::size_t x = value.find('x');
    // Both sides stay empty when there is no 'x'. Otherwise npos + 1 would wrap to 0 and "540"
    // would be taken for 540x540. "540x960x2" fails too, because the height text "960x2" is not a
    // number to its end.
    const auto width = x == std::string_view::npos ? std::nullopt : WholeNumber(value.substr(0, x));
    const auto height = x == std::string_view::npos ? std::nullopt : WholeNumber(value.substr(x + 1));
    // The tests for empty values must come first: the ones after them read the numbers.
    if (!width || !height || *width < 1 || *height < 1 || *width > MAXIMUM_WINDOW_SIDE ||
        *height > MAXIMUM_WINDOW_SIDE) {
        return "needs a size such as 540x960 (1 to " + std::to_string(MAXIMUM_WINDOW_SIDE) +
               " per side), not '" + Shown(value) + "'";
    }
    options.windowSize = std::pair{*width, *height};
    return std::nullopt;
}

std::optional<std::string> ApplyScreenshot(ProgramOptions& options, std::string_view value) {
    if (value.empty()) {
        return "needs a file";
    }
    options.screenshot = std::filesystem::path(value);
    return std::nullopt;
}

std::optional<std::string> ApplyAfter(ProgramOptions& options, std::string_view value) {
    double seconds = 0.0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
    // The test is written as a negation because from_chars also reads "nan", for which every
    // comparison is false: `seconds < 0.0` would let it through. "inf" is caught by the upper
    // limit.
    if (value.empty() || error != std::errc() || end != value.data() + value.size() || !(seconds >= 0.0) ||
        seconds > 3600.0) {
        return "needs a number of seconds from 0 to 3600, not '" + Shown(value) + "'";
    }
    options.screenshotAfter = seconds;
    return std::nullopt;
}

std::optional<std::string> ApplyScene(ProgramOptions& options, std::string_view value) {
    if (value.empty()) {
        return "needs a scene name";
    }
    options.scene = std::string(value);
    return std::nullopt;
}

std::optional<std::string> ApplyTable(ProgramOptions& options, std::string_view value) {
    // These words are the same as the ones ApplyMode accepts; a new mode has to be added in both
    // places.
    if (value != "draw" && value != "block" && value != "allfives") {
        return "needs draw, block or allfives, not '" + Shown(value) + "'";
    }
    options.table = std::string(value);
    return std::nullopt;
}

std::optional<std::string> ApplyBet(ProgramOptions& options, std::string_view value) {
    std::int32_t bet = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), bet);
    // Zero is a valid stake. There is no named upper limit: the largest 32-bit number is the most
    // that from_chars accepts here.
    if (value.empty() || error != std::errc() || end != value.data() + value.size() || bet < 0) {
        return "needs a stake of 0 chips or more, not '" + Shown(value) + "'";
    }
    options.bet = bet;
    return std::nullopt;
}

// Deal numbers are what the end of a hand shows: whole numbers that fit 32 bits.
std::optional<std::string> ApplyReplay(ProgramOptions& options, std::string_view value) {
    // Parsing straight into the deal number's own type lets from_chars refuse whatever does not
    // fit, so no separate range test is needed.
    Dominoes::Rules::DealNumber deal = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), deal);
    if (value.empty() || error != std::errc() || end != value.data() + value.size()) {
        return "needs a deal number from 0 to " +
               std::to_string(std::numeric_limits<Dominoes::Rules::DealNumber>::max()) + ", not '" +
               Shown(value) + "'";
    }
    options.replay = deal;
    // A replay sits at the table: in the --table mode when one is given, before or after, else Draw.
    if (!options.table) {
        // This fills the field but does not count as giving --table: CheckCombinations sees only
        // the flags that were typed, so --bet still asks for --table itself.
        options.table = "draw";
    }
    return std::nullopt;
}

// Whether the name is a setting is known only once the settings are read; here only its form.
std::optional<std::string> ApplySetting(ProgramOptions& options, std::string_view value) {
    // The first '=' ends the name, so the value may hold more of them: "some_key=a=b" gives the
    // name "some_key" and the value "a=b". An empty value, as in "some_key=", is accepted.
    const std::size_t equals = value.find('=');
    const std::string_view name = value.substr(0, equals);
    const bool wellFormed = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
    if (equals == std::string_view::npos || !wellFormed) {
        // The value is not repeated: it may be a key.
        return "needs name=value with a name of lower-case letters, digits and '_'";
    }
    // Appended, not replaced, so repeated flags all arrive in the order they were given, the same
    // name twice included.
    options.settings.emplace_back(name, value.substr(equals + 1));
    return std::nullopt;
}

// A flag that serves only some runs: it needs one of `needs` (when not empty) and cannot be used with any of
// `excludes`. The messages say why, from `serves`. Later flags add a line here.
struct FlagRule {
    std::string_view flag;
    // Finishes the sentence begun by the flag's name, as in "--trace writes the simulated games".
    // When empty, the message goes straight to what the flag needs or excludes.
    std::string_view serves;
    // One of these is enough; they need not all be given.
    std::vector<std::string_view> needs;
    std::vector<std::string_view> excludes;
};

// The rules are tried in this order and the first one broken gives the message. A conflict needs
// listing on one side only: --table excludes --scene, and --scene has no rule of its own. The
// flags must be spelled exactly as in the option table, because they are compared as text.
const std::vector<FlagRule>& FlagRules() {
    static const std::vector<FlagRule> rules = {
        {"--after", "", {"--screenshot"}, {}},
        {"--bet", "", {"--table"}, {}},
        {"--table", "opens the table scene", {}, {"--scene", "--simulate", "--bench"}},
        {"--replay", "deals a hand at the table", {}, {"--scene", "--arena", "--simulate", "--bench"}},
        {"--screenshot", "needs a window", {}, {"--headless", "--simulate", "--bench"}},
        {"--window", "needs a window", {}, {"--headless", "--simulate", "--bench"}},
        {"--mode", "chooses the mode of the simulated games", {"--simulate", "--arena"}, {}},
        {"--seats", "chooses the simulated seats", {"--simulate", "--arena"}, {}},
        {"--threads", "", {"--arena"}, {}},
        {"--arena", "", {}, {"--simulate", "--bench"}},
        {"--trace", "writes the simulated games", {"--simulate"}, {}},
        {"--simulate", "plays games of its own", {}, {"--bench", "--scene"}},
        {"--bench", "plays a fixed set of games", {}, {"--scene"}},
        {"--seed", "seeds the run, which the bench does itself", {}, {"--bench"}},
        {"--data-dir",
         "is the player's data, which simulated games never touch",
         {},
         {"--simulate", "--bench"}},
        {"--setting",
         "replaces a setting of the game, which simulated games do not read",
         {},
         {"--simulate", "--bench"}},
    };
    return rules;
}

// Joins flags for a message: one stands alone, two become "--simulate or --arena", and three would
// become "A, B or C".
std::string Either(const std::vector<std::string_view>& flags) {
    std::string text;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        text += (i == 0 ? "" : i + 1 == flags.size() ? " or " : ", ") + std::string(flags[i]);
    }
    return text;
}

// Looks only at which flags were given, not at their values. For example, --mode without a
// simulation gives "--mode chooses the mode of the simulated games and needs --simulate or
// --arena", and --after alone gives "--after needs --screenshot".
std::optional<CommandLineError> CheckCombinations(const std::vector<std::string_view>& given) {
    const auto has = [&](std::string_view flag) {
        return std::find(given.begin(), given.end(), flag) != given.end();
    };
    const auto why = [](const FlagRule& rule) {
        return rule.serves.empty() ? "" : " " + std::string(rule.serves) + " and";
    };
    for (const auto& rule : FlagRules()) {
        if (!has(rule.flag)) {
            continue;
        }
        if (!rule.needs.empty() && std::none_of(rule.needs.begin(), rule.needs.end(), has)) {
            return CommandLineError{std::string(rule.flag) + why(rule) + " needs " + Either(rule.needs)};
        }
        for (const auto other : rule.excludes) {
            if (has(other)) {
                return CommandLineError{std::string(rule.flag) + why(rule) + " cannot be used with " +
                                        std::string(other)};
            }
        }
    }
    return std::nullopt;
}

// A switch: it takes no value.
template <bool ProgramOptions::*Field>
std::optional<std::string> Enable(ProgramOptions& options, std::string_view) {
    options.*Field = true;
    return std::nullopt;
}

// The pointer leads into the static table, so it stays valid for the whole run; null means there
// is no such flag. Only the full name matches, not a shortened one.
const CommandLine::Option* FindOption(std::string_view name) {
    const auto& options = CommandLine::Options();
    const auto it =
        std::find_if(options.begin(), options.end(), [&](const auto& o) { return o.name == name; });
    return it == options.end() ? nullptr : &*it;
}

CommandLineError OptionError(std::string_view name, std::string_view problem) {
    return {std::string(name) + " " + std::string(problem)};
}

} // namespace

const std::vector<CommandLine::Option>& CommandLine::Options() {
    // Built once, on first use. --help lists the options in this order. An empty second column
    // makes a flag a switch, and Parse then refuses a value for it.
    static const std::vector<Option> options = {
        {"--help", "", "show this list of options and exit", Enable<&ProgramOptions::showHelp>},
        {"--version", "", "show the game's version and exit", Enable<&ProgramOptions::showVersion>},
        {"--headless", "", "run without a window", Enable<&ProgramOptions::headless>},
        {"--data-dir", "DIR", "keep the player's data in DIR (default $XDG_DATA_HOME/dominoes)",
         ApplyDataDir},
        {"--lang", "en|vi", "show the game in this language instead of the device's", ApplyLanguage},
        {"--seed", "N", "seed every random draw with N, to replay a run exactly", ApplySeed},
        {"--window", "WxH", "open the window at this size in points (default 540x960)", ApplyWindow},
        {"--screenshot", "FILE", "save a PNG of the picture to FILE, then exit", ApplyScreenshot},
        {"--after", "SECONDS", "take the screenshot after this much game time (default 0)", ApplyAfter},
        {"--scene", "NAME", "open the scene NAME (MenuScene, DemoScene, ...) at once, without the services",
         ApplyScene},
        {"--table", "draw|block|allfives", "sit at the table in this mode at once", ApplyTable},
        {"--bet", "N", "the stake of the --table game in chips (default 0)", ApplyBet},
        {"--replay", "DEAL", "sit at the table (--table mode, default draw) dealt from a hand's deal number",
         ApplyReplay},
        {"--simulate", "N", "play N games between computer seats headless and print a summary",
         ApplySimulate},
        {"--arena", "N", "play N games between computer seats on the rules alone, on many threads",
         ApplyArena},
        {"--threads", "T", "the arena's threads (default: one per core)", ApplyThreads},
        {"--mode", "draw|block|allfives", "the mode of the simulated or arena games (default draw)",
         ApplyMode},
        {"--seats", "KIND,KIND", "the seats: greedy, blocking, learned or expert (default greedy,blocking)",
         ApplySeats},
        {"--trace", "FILE", "write every simulated deal, draw, play, pass and end to FILE as JSON lines",
         ApplyTrace},
        {"--bench", "", "play a fixed set of seeded games and print their signature and time",
         Enable<&ProgramOptions::bench>},
        {"--setting", "NAME=VALUE", "replace a build setting for this run (repeatable)", ApplySetting},
    };
    return options;
}

// Options start from their defaults and each flag overwrites its own field, so the last of a
// repeated flag wins, except for --setting, which collects. On an error the partly filled options
// are dropped.
std::variant<ProgramOptions, CommandLineError> CommandLine::Parse(std::span<const std::string> arguments) {
    ProgramOptions parsed;
    std::vector<std::string_view> given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Only the first '=' splits the argument, so "--setting=name=value" passes "name=value"
        // on. With no '=' the name is the whole argument.
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        // Names are looked up only behind two dashes, so "-h" ends as an unknown option and "foo"
        // as an unexpected argument.
        const Option* option = argument.starts_with("--") ? FindOption(name) : nullptr;
        if (option == nullptr) {
            return CommandLineError{
                (argument.starts_with("-") ? "unknown option '" : "unexpected argument '") + Shown(name) +
                "'"};
        }
        std::optional<std::string_view> value;
        if (equals != std::string_view::npos) {
            // The value may be empty but is still present: "--seed=" reaches ApplySeed, which
            // refuses it, and "--headless=" counts as a value given to a switch.
            value = argument.substr(equals + 1);
        } else if (!option->valueName.empty() && i + 1 < arguments.size() &&
                   !arguments[i + 1].starts_with("--")) {
            // The increment makes the loop skip the argument just used as a value.
            value = arguments[++i];
        }
        if (option->valueName.empty() && value) {
            return OptionError(name, "takes no value");
        }
        if (!option->valueName.empty() && !value) {
            return OptionError(name, "needs a value (" + std::string(option->valueName) + ")");
        }
        if (const auto problem = option->apply(parsed, value.value_or(""))) {
            return OptionError(name, *problem);
        }
        // The table's own name is kept, not the argument's text, so "--seed=5" is recorded as
        // "--seed" and matches the rules.
        given.push_back(option->name);
    }
    if (auto error = CheckCombinations(given)) {
        return *error;
    }
    return parsed;
}

std::string CommandLine::HelpText() {
    std::size_t width = 0;
    for (const auto& option : Options()) {
        // The widest left column, counting the space between name and value. Switches count that
        // space too, although it is not printed for them.
        width = std::max(width, option.name.size() + 1 + option.valueName.size());
    }
    std::string text = "Usage: dominoes [options]\n\nPlays dominoes in a window, or headless.\n\nOptions:\n";
    for (const auto& option : Options()) {
        std::string left(option.name);
        if (!option.valueName.empty()) {
            left += " " + std::string(option.valueName);
        }
        // No left part is longer than `width`, so the unsigned subtraction cannot wrap, and at
        // least two spaces stand before the help text.
        text += "  " + left + std::string(width - left.size() + 2, ' ') + std::string(option.help) + "\n";
    }
    return text;
}

std::string CommandLine::UsageMessage(const CommandLineError& error) {
    return "dominoes: " + error.message + "\nTry 'dominoes --help' for the list of options.\n";
}
