// The fuzz bodies of what the program reads at start: the build settings file and the command line.
#include "App/CommandLine.h"
#include "Data/BuildSettings.h"
#include "Engine2D/BoundedJson.h"
#include "support/FuzzTargets.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace TestSupport::Fuzz {

namespace {

std::filesystem::path BuiltInRoot() {
    return std::filesystem::path(DOMINOES_SOURCE_DIR) / "Assets/Resources";
}

// A resource root of this process's own, over the built-in one, kept for every input of the run.
const std::filesystem::path& OverrideRoot() {
    static const std::filesystem::path root = [] {
        auto path = std::filesystem::temp_directory_path() / ("dominoes-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path / "Config");
        return path;
    }();
    return root;
}

using SettingValues = std::vector<std::string>;

// Every setting the game reads at start; one it lacks throws.
SettingValues Values(const Dominoes::BuildSettings& settings) {
    return {settings.AppVersion(),      settings.NativeSide(),         settings.ConnectionProbeHost(),
            settings.BannerAdUnit(),    settings.InterstitialAdUnit(), settings.RewardedAdUnit(),
            settings.AppsFlyerDevKey(), settings.AppStoreId(),         settings.AdjustAppToken(),
            settings.FacebookAppId(),   settings.StorePage(),          settings.FeedbackAddress(),
            settings.PromotionLink()};
}

std::optional<std::string> NoVariable(std::string_view) {
    return std::nullopt;
}

// The override's values when it is a file the game could run on, else nothing.
std::optional<SettingValues> OverrideValues(std::string_view text) {
    const auto document = Engine2D::BoundedJson::Parse<Engine2D::Json>(text, nullptr);
    if (!document) {
        return std::nullopt;
    }
    try {
        return Values(Dominoes::BuildSettings::FromJson(*document));
    } catch (const Dominoes::BuildSettingsError&) {
        return std::nullopt;
    }
}

// Within a whole message: the longest value it may echo, its flag, and the words around them.
constexpr std::size_t LONGEST_MESSAGE = 400;

std::vector<std::string> Arguments(std::string_view text) {
    std::vector<std::string> arguments;
    std::size_t start = 0;
    while (start <= text.size() && !text.empty()) {
        const std::size_t end = std::min(text.find('\0', start), text.size());
        arguments.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return arguments;
}

// Why a parsed value is outside what its flag allows, or nothing.
Finding OutOfRange(const ProgramOptions& options) {
    if (options.language && *options.language != "en" && *options.language != "vi") {
        return "a language other than en or vi was kept";
    }
    if (options.simulate && (*options.simulate < 1 || *options.simulate > 10'000'000)) {
        return "a number of games out of range was kept";
    }
    if (options.windowSize && (options.windowSize->first < 1 || options.windowSize->second < 1 ||
                               options.windowSize->first > 16384 || options.windowSize->second > 16384)) {
        return "a window size out of range was kept";
    }
    if (options.screenshotAfter && !(*options.screenshotAfter >= 0.0 && *options.screenshotAfter <= 3600.0)) {
        return "a screenshot time out of range was kept";
    }
    if (options.bet && (*options.bet < 0 || !options.table)) {
        return "a stake was kept that no table takes";
    }
    if (options.trace && !options.simulate) {
        return "a trace was kept for a run that simulates nothing";
    }
    if (options.arena && (*options.arena < 1 || *options.arena > 1'000'000'000 || options.simulate)) {
        return "an arena out of range or beside a simulation was kept";
    }
    if (options.threads && (*options.threads < 1 || *options.threads > 1024 || !options.arena)) {
        return "a number of threads was kept out of range or without an arena";
    }
    if (options.replay && (!options.table || options.arena || options.simulate || options.scene)) {
        return "a replayed deal was kept for a run with no table";
    }
    if ((options.simulate || options.bench) && (options.dataDir || !options.settings.empty())) {
        return "a simulated run was given the player's data or settings";
    }
    return std::nullopt;
}

} // namespace

Finding BuildSettingsFile(Input input) {
    static const SettingValues builtIn =
        Values(Dominoes::BuildSettings::Load(Engine2D::Resources({BuiltInRoot()}), NoVariable));
    {
        // A new file each time: a file cut to nothing and written again is flushed to disk when closed.
        const auto file = OverrideRoot() / "Config/build_settings.json";
        std::filesystem::remove(file);
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
    }
    SettingValues loaded;
    try {
        loaded = Values(
            Dominoes::BuildSettings::Load(Engine2D::Resources({OverrideRoot(), BuiltInRoot()}), NoVariable));
    } catch (const std::exception& e) {
        return std::string("the settings did not load over a built-in file: ") + e.what();
    }
    if (loaded == builtIn) {
        return std::nullopt;
    }
    if (loaded != OverrideValues(Text(input))) {
        return "the settings loaded are neither the file's nor the built-in ones";
    }
    return std::nullopt;
}

Finding CommandLineArguments(Input input) {
    const auto arguments = Arguments(Text(input));
    try {
        const auto parsed = CommandLine::Parse(arguments);
        if (const auto* error = std::get_if<CommandLineError>(&parsed)) {
            if (error->message.empty() || error->message.size() > LONGEST_MESSAGE) {
                return "a refusal of " + std::to_string(error->message.size()) + " characters";
            }
            CommandLine::UsageMessage(*error);
            return std::nullopt;
        }
        return OutOfRange(std::get<ProgramOptions>(parsed));
    } catch (const std::exception& e) {
        return std::string("the command line threw: ") + e.what();
    }
}

} // namespace TestSupport::Fuzz
