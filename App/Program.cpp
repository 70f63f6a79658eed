// Start-up of the program: every step that must happen before the first scene, in order.
#include "App/Program.h"

#include "App/ArenaCommand.h"
#include "App/CommandLine.h"
#include "App/LaunchSummary.h"
#include "App/ServicesBootstrap.h"
#include "App/Simulation.h"
#include "Data/BuildSettings.h"
#include "Data/Configs.h"
#include "Data/DataManager.h"
#include "Data/Prefs.h"
#include "Engine/Controller/GameController.h"
#include "Engine/Controller/HistoryController.h"
#include "Engine/Controller/MatchTraceWriter.h"
#include "Engine/Controller/TileController.h"
#include "Engine2D/AudioDevice.h"
#include "Engine2D/Device.h"
#include "Engine2D/Headless/Headless.h"
#include "Engine2D/LinkOpener.h"
#include "Engine2D/Log.h"
#include "Engine2D/MemoryKeyValueStore.h"
#include "Engine2D/Random.h"
#include "Engine2D/RecordingLinkOpener.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/ShutdownSignals.h"
#include "Engine2D/SqliteKeyValueStore.h"
#include "Players/PlayerController.h"
#include "Scenes/DemoScene.h"
#include "Scenes/EconomyShowcaseScene.h"
#include "Scenes/LauncherScene.h"
#include "Scenes/LoadingScene.h"
#include "Scenes/MenuScene.h"
#include "Scenes/TableScene.h"
#include "Scenes/Templates/DialogShowcaseScene.h"
#include "Scenes/Templates/DialogTemplates.h"
#include "UI/LaucherSceneController.h"
#include "UI/TransitionUtils.h"
#include "UI/Utilities.h"

#if DOMINOES_WITH_SDL
#include "Engine2D/Sdl/FontLocator.h"
#include "Engine2D/Sdl/SdlAudio.h"
#include "Engine2D/Sdl/SdlBackend.h"
#endif

#include <algorithm>
#include <exception>
#include <fmt/format.h>
#include <thread>
#include <tuple>

namespace {

// Long enough for a launch sequence's first timed steps, short enough to be instant on a virtual clock.
constexpr double HEADLESS_RUN_SECONDS = 3.0;
// Virtual seconds a headless launch may take to reach its first scene: the launcher's limit on the
// services, its longest wait for a rewarded video, and room for the fade.
constexpr double HEADLESS_LAUNCH_LIMIT = LaucherSceneController::DEFAULT_SERVICES_START_LIMIT +
                                         LaucherSceneController::MAXIMUM_TIME_LOADING_ADS + 5.0;

// Undoes what a run installed process-wide, so the process (or the next test) starts clean.
class InstalledForRun {
public:
    InstalledForRun() = default;
    ~InstalledForRun() {
        // Start and RunSimulation declare the guard before they install anything, so this runs
        // after everything they built is gone. In Start the services are torn down inside
        // RunHeadless or RunWindow, while the store is still current.
        Engine2D::KeyValueStore::SetCurrent(nullptr);
        Engine2D::LinkOpener::SetCurrent(nullptr);
        // Null when no data folder could be made, and in simulations, which add no log file of
        // their own.
        if (logFile) {
            Engine2D::Log::RemoveSink(logFile);
        }
    }
    // A copy going out of scope would clear the store and the link opener in the middle of the
    // run, so there is exactly one guard per run.
    InstalledForRun(const InstalledForRun&) = delete;
    InstalledForRun& operator=(const InstalledForRun&) = delete;

    // Shared with the log so that the destructor can name the very sink Start added.
    std::shared_ptr<Engine2D::ILogSink> logFile;
};

// What a headless table did in its seconds: the tiles laid and each seat's hand and points.
std::string TableSummary(const Engine2D::SceneGraph& scene) {
    // Reads the scene graph as it stands, so it must be called while the engine is alive. A run
    // stopped before the table was built gets the short answer instead of a null dereference.
    const auto* game = scene.FindObjectOfType<GameController>();
    if (game == nullptr || game->history() == nullptr) {
        return "no table was built";
    }
    // The spinner sits in both lists of the line; it is one tile laid.
    const auto laid = game->history()->GetLine().TileCount();
    // Builds one sentence piece by piece: 1 gives "1 tile on the line", while 0 and 7 give "0
    // tiles" and "7 tiles".
    std::string summary = fmt::format("{} tile{} on the line", laid, laid == 1 ? "" : "s");
    for (const auto* seat : game->players()) {
        summary += fmt::format(", {} holds {} with {} points", seat->IsBot() ? "the computer" : "the player",
                               seat->dominoControllers().size(), seat->totalscore());
    }
    if (const auto* tiles = game->tile()) {
        summary += fmt::format(", the hand dealt from deal number {}", tiles->DealNumber());
    }
    return summary;
}

} // namespace

// The streams are kept as references, so they must outlive the program object; the lookup is moved
// in and owned.
Program::Program(std::ostream& out, std::ostream& err, Engine2D::Environment::Lookup environment)
    : _out(out), _err(err), _environment(std::move(environment)) {}

// Every kind of run passes through here. Mistakes on the command line are settled first, then the
// answers that need no game, then the arena, the simulation or a normal start, so a refused
// command line installs nothing.
int Program::Run(std::span<const std::string> arguments) {
    const auto parsed = CommandLine::Parse(arguments);
    if (const auto* error = std::get_if<CommandLineError>(&parsed)) {
        _err << CommandLine::UsageMessage(*error);
        return CommandLine::USAGE_ERROR_STATUS;
    }
    const auto& options = std::get<ProgramOptions>(parsed);
    // Checked before help and version, so a misspelt setting name is refused even when --help is
    // given too.
    if (const auto unknown = UnknownSetting(options)) {
        _err << CommandLine::UsageMessage(*unknown);
        return CommandLine::USAGE_ERROR_STATUS;
    }
    if (options.showHelp) {
        _out << CommandLine::HelpText();
        return 0;
    }
    if (options.showVersion) {
        _out << "dominoes " << Engine2D::Device::AppVersion() << "\n";
        return 0;
    }
    // Kept in scope until Run returns, which covers the arena and simulations as well as a normal
    // start; AfterStopSignal asks for the signal while it still exists.
    const Engine2D::ShutdownSignals signals;
    try {
        // The order decides when several are asked for: the arena wins over the simulation and the
        // bench, and all three win over a normal start.
        if (options.arena) {
            return RunArena(options);
        }
        if (options.simulate || options.bench) {
            return RunSimulation(options);
        }
        return Start(options);
    } catch (const std::exception& failure) {
        // The stack has unwound by now, so the run's guard has already taken its file sink away
        // and this line goes to the sinks that remain.
        Engine2D::Log::Error(std::string("The game stopped: ") + failure.what());
        return 1;
    }
}

// The order matters: the folder decides where the log and the store live, the store must be
// current before the stake is compared with the player's chips, and the seed and language are set
// before an engine is built.
int Program::Start(const ProgramOptions& options) {
    InstalledForRun installed;
    // The last run's engine took the shared progress with it.
    DataManager::Reopen();
    Dominoes::Utilities::Reset();
    TransitionUtils::Reset();
    const auto folder = PrepareDataFolder(options);
    // Kept for RunHeadless and RunWindow, which hand it to the services; empty tells them to
    // manage without files.
    _folder = folder;
    if (folder) {
        installed.logFile = std::make_shared<Engine2D::FileLogSink>(folder->LogPath().string());
        Engine2D::Log::AddSink(installed.logFile);
    }
    Engine2D::KeyValueStore::SetCurrent(OpenStore(folder));
    if (!StakeCovered(options)) {
        return CommandLine::USAGE_ERROR_STATUS;
    }
    SeedRandom(options);
    const std::string language = ChooseLanguage(options);
    if (options.headless) {
        Engine2D::LinkOpener::SetCurrent(std::make_shared<Engine2D::RecordingLinkOpener>());
    }
    // The seed is written even when none was asked for, so the same random sequence can be
    // requested later with --seed.
    Engine2D::Log::Info("Dominoes " + Engine2D::Device::AppVersion() + " starting" +
                        (options.headless ? " headless" : "") + ": data folder \"" +
                        (folder ? folder->Path().string() : std::string("none")) + "\", language " +
                        language + ", seed " + std::to_string(Engine2D::Random::Shared().SeedValue()));
    const int status = options.headless ? RunHeadless(options) : RunWindow(options);
    return AfterStopSignal(status);
}

int Program::AfterStopSignal(int status) const {
    // 0 means that no signal came.
    const int signal = Engine2D::ShutdownSignals::Received();
    if (signal == 0) {
        return status;
    }
    Engine2D::Log::Info("Shut down on " + Engine2D::ShutdownSignals::Name(signal));
    // A failure of the run itself outranks the signal: status 2 stays 2, and only a status of 0 is
    // replaced by the signal's own.
    return status != 0 ? status : Engine2D::ShutdownSignals::ExitStatus(signal);
}

std::optional<CommandLineError> Program::UnknownSetting(const ProgramOptions& options) {
    // Without any --setting the build settings need not be loaded here at all.
    if (options.settings.empty()) {
        return std::nullopt;
    }
    std::optional<Dominoes::BuildSettings> settings;
    try {
        // Read again where the services start: whatever this reading has to say is said there.
        const Engine2D::ScopedLogCapture quiet;
        // Loaded without the command line's replacements, so a name is compared only with what the
        // build settings and the environment supply and cannot vouch for itself.
        settings = Dominoes::BuildSettings::Load(Engine2D::Resources(), _environment);
    } catch (const Dominoes::BuildSettingsError&) {
        // Unreadable settings stop the run where they are read, with their own message.
        return std::nullopt;
    }
    // Stops at the first unknown name in command-line order: with two wrong names, only the
    // earlier one is reported.
    for (const auto& [name, value] : options.settings) {
        if (!settings->Has(name)) {
            return CommandLineError{"--setting names no build setting '" + name + "'"};
        }
    }
    return std::nullopt;
}

int Program::RunSimulation(const ProgramOptions& options) {
    InstalledForRun installed;
    // Computer seats keep their records on a store of their own: never the player's.
    Engine2D::KeyValueStore::SetCurrent(std::make_shared<Engine2D::MemoryKeyValueStore>());
    // The bench takes none of the other options and returns here even if --simulate was given too.
    // Past this point simulate must hold a value, because Run comes here only for one of the two.
    if (options.bench) {
        return Simulation::RunBench(_out, _err);
    }
    SimulationRequest request;
    request.games = *options.simulate;
    request.mode = options.mode;
    // Without --seed the request keeps its own default, so the simulation does not depend on the
    // shared random source.
    request.seed = options.seed.value_or(request.seed);
    request.seats = options.seats;
    request.trace = options.trace;
    return Simulation::Run(request, _out, _err);
}

int Program::RunArena(const ProgramOptions& options) const {
    Dominoes::Arena::ArenaRequest request;
    // Run has already checked that this holds a value.
    request.games = *options.arena;
    request.mode = options.mode;
    request.seats = options.seats;
    request.seed = options.seed.value_or(request.seed);
    // hardware_concurrency may return 0 when the count is unknown, and the arena then gets 1
    // thread; on a machine reporting 8 it gets 8. An explicit --threads is passed on as given.
    request.threads = options.threads.value_or(
        static_cast<std::int32_t>(std::max(1U, std::thread::hardware_concurrency())));
    return ArenaCommand::Run(request, _out, _err);
}

// Only a failure to create the folder is turned into an empty result. Callers read that as playing
// without files, not as an error that ends the run.
std::optional<Engine2D::DataFolder> Program::PrepareDataFolder(const ProgramOptions& options) const {
    const auto folder = Engine2D::DataFolder::Resolve(options.dataDir, _environment);
    try {
        folder.Create();
        return folder;
    } catch (const Engine2D::DataFolderError& error) {
        Engine2D::Log::Warning(std::string(error.what()) + "; playing without saving progress or a log file");
        return std::nullopt;
    }
}

// The result is never null: both a missing folder and a database that cannot be opened lead to the
// memory store below, so callers can install it without a check.
std::shared_ptr<Engine2D::KeyValueStore>
Program::OpenStore(const std::optional<Engine2D::DataFolder>& folder) const {
    if (folder) {
        try {
            return std::make_shared<Engine2D::SqliteKeyValueStore>(folder->StorePath());
        } catch (const Engine2D::StoreUnavailableError& error) {
            Engine2D::Log::Warning(std::string(error.what()) +
                                   "; progress is kept in memory and lost on exit");
        }
    }
    return std::make_shared<Engine2D::MemoryKeyValueStore>();
}

void Program::SeedRandom(const ProgramOptions& options) const {
    if (options.seed) {
        Engine2D::Random::Shared().Seed(*options.seed);
    }
}

std::string Program::ChooseLanguage(const ProgramOptions& options) const {
    // The argument of value_or is evaluated even when --language is given, but its result is used
    // only without that option.
    const std::string language = options.language.value_or(Engine2D::Device::ResolveLanguage(_environment));
    Engine2D::Device::SetLanguage(language);
    return language;
}

// Scenes are looked up by name, so all of them are registered before the first HasScene or
// LoadScene. Callers turn a false result into the usage status.
bool Program::OpenScene(Engine2D::Engine& engine, const ProgramOptions& options) {
    auto& scenes = engine.GetSceneManager();
    Dominoes::Scenes::DemoScene::Register(scenes);
    Dominoes::Scenes::DialogShowcaseScene::Register(scenes);
    Dominoes::Scenes::EconomyShowcaseScene::Register(scenes);
    Dominoes::Scenes::DialogTemplates::Register(engine.GetTemplates());
    Dominoes::Scenes::TableScene::Register(scenes);
    Dominoes::Scenes::LauncherScene::Register(scenes);
    Dominoes::Scenes::MenuScene::Register(scenes);
    Dominoes::Scenes::LoadingScene::Register(scenes);
    if (options.table) {
        // The quick start: the launcher's start-up runs behind the table instead of before the menu.
        QuickStartTable(options);
        // The match setup, the replay hook and the launcher in the background all have to be in
        // place before LoadScene, since the table is built from them.
        if (options.replay) {
            DealTheTableFrom(engine, *options.replay);
        }
        LaucherSceneController::StartInBackground(engine.GetSceneGraph());
        scenes.LoadScene(Dominoes::Scenes::TableScene::Name);
        return true;
    }
    if (!options.scene) {
        scenes.LoadScene(Dominoes::Scenes::LauncherScene::Name);
        return true;
    }
    // Turns a wrong name into a message and a usage status before any load is attempted.
    if (!scenes.HasScene(*options.scene)) {
        _err << "dominoes: there is no scene named '" << *options.scene << "'\n";
        return false;
    }
    scenes.LoadScene(*options.scene);
    return true;
}

// The quick start takes the stake from the balance as the bet dialog would; one the balance cannot cover is
// refused before the run starts, so the balance never goes below 0.
bool Program::StakeCovered(const ProgramOptions& options) const {
    // No --bet counts as 0. With 500 chips a stake of 500 passes and 501 is refused. With --scene
    // the stake is not checked.
    const auto stake = options.bet.value_or(0);
    const auto chips = Prefs::GetInt(Prefs::user_chip);
    if (options.scene || stake <= chips) {
        return true;
    }
    _err << "dominoes: --bet " << stake << " is more than the " << chips << " chips the player holds\n";
    return false;
}

// The table's stock deals its first hand as it is built; the hands after it are drawn as usual.
void Program::DealTheTableFrom(Engine2D::Engine& engine, Dominoes::Rules::DealNumber deal) {
    auto& scenes = engine.GetSceneManager();
    // Shared because the hook may be copied; every copy must see the same flag. The hook stays
    // registered after its one use, and the cleared flag makes it ignore later loads of the table.
    auto pending = std::make_shared<bool>(true);
    scenes.AddLoadedHook([&engine, deal, pending](const std::string& name) {
        if (!*pending || name != Dominoes::Scenes::TableScene::Name) {
            return;
        }
        if (auto* tiles = engine.GetSceneGraph().FindObjectOfType<TileController>()) {
            // The flag is cleared only once a TileController took the number; until then the next
            // table load tries again.
            tiles->SetNextDealNumber(deal);
            *pending = false;
        }
    });
}

void Program::QuickStartTable(const ProgramOptions& options) {
    const std::string& table = *options.table;
    // Any name other than "draw" or "block" becomes AllFives, so the name must have been checked
    // beforehand.
    const auto mode = table == "draw"    ? GameConfigs::GameMode::Draw
                      : table == "block" ? GameConfigs::GameMode::Block
                                         : GameConfigs::GameMode::AllFives;
    // Written to the shared DataManager, where RunHeadless reads the mode and stake again for its
    // closing line.
    DataManager::Instance()->matchInfo = MatchInfo(Configs::NUM_READY_PLAYER, mode, options.bet.value_or(0),
                                                   Configs::WIN_SCORE, Configs::NUM_READY_PLAYER, 0);
}

int Program::RunHeadless(const ProgramOptions& options) {
    Engine2D::Headless headless;
    // Declared after the engine's owner, so it is destroyed first and can still remove its objects
    // from a living scene graph.
    const ServicesBootstrap services(headless.GetEngine(), options, _folder, _environment);
    if (!OpenScene(headless.GetEngine(), options)) {
        return CommandLine::USAGE_ERROR_STATUS;
    }
    auto& engine = headless.GetEngine();
    // A stop signal ends the run at the next frame, wherever it is.
    const auto stopped = &Engine2D::ShutdownSignals::Requested;
    // A scene asked for by name has no launch to wait for, so its 3 virtual seconds start at once.
    if (options.scene) {
        headless.RunUntil(stopped, HEADLESS_RUN_SECONDS);
        _out << "dominoes: ran the scene " << *options.scene << " headless for " << HEADLESS_RUN_SECONDS
             << " virtual seconds (" << engine.GetTime().FrameCount() << " frames, "
             << engine.GetSceneGraph().ObjectCount() << " objects).\n";
        return 0;
    }
    const std::string destination(options.table ? std::string_view(Dominoes::Scenes::TableScene::Name)
                                                : Configs::SCENE_MENU);
    // The wait also ends on a stop signal, so the signal is asked about again: reached is true
    // only when the destination scene really became active.
    const bool reached =
        headless.RunUntil(
            [&] { return stopped() || engine.GetSceneManager().ActiveSceneName() == destination; },
            HEADLESS_LAUNCH_LIMIT) &&
        !stopped();
    const double reachedAt = engine.GetTime().UnscaledTime();
    // A table reached at 1.5 virtual seconds plays at least until 4.5. The second limit below ends
    // the run even if the launcher never finishes.
    if (options.table) {
        // The table plays its seconds, and the run lasts until the launcher behind it has finished the
        // start-up (ads, purchases, analytics), so a table run always covers what the launch reads.
        const double playedUntil = reachedAt + HEADLESS_RUN_SECONDS;
        auto& graph = engine.GetSceneGraph();
        headless.RunUntil(
            [&] {
                return stopped() ||
                       (engine.GetTime().UnscaledTime() >= playedUntil &&
                        graph.FindObjectOfType<LaucherSceneController>(true) == nullptr);
            },
            HEADLESS_RUN_SECONDS + HEADLESS_LAUNCH_LIMIT);
    } else {
        headless.RunUntil(stopped, HEADLESS_RUN_SECONDS);
    }
    const double ran = engine.GetTime().UnscaledTime();
    const auto frames = engine.GetTime().FrameCount();
    Engine2D::Log::Info(fmt::format("Headless run: {} frames in {:g} virtual seconds", frames, ran));
    if (!options.table) {
        // When the menu was not reached, the summary gets an empty time instead of the moment the
        // wait gave up; the status is 0 either way.
        _out << fmt::format("dominoes: ran the launcher and the menu headless for {:.2f} virtual seconds ({} "
                            "frames): {}.\n",
                            ran, frames,
                            LaunchSummary::Describe(engine.GetSceneGraph(),
                                                    reached ? std::optional(reachedAt) : std::nullopt));
        return 0;
    }
    // Read before returning, because the destructor of services lets go of the shared DataManager.
    const auto& match = DataManager::Instance()->matchInfo;
    _out << "dominoes: played the table (" << Dominoes::MatchTraceWriter::ModeName(match.mode) << ", "
         << (match.betValue > 0 ? std::to_string(match.betValue) + " chips at stake"
                                : std::string("no stake"))
         << ") headless for " << fmt::format("{:.2f}", ran) << " virtual seconds (" << frames
         << " frames): " << TableSummary(engine.GetSceneGraph()) << ".\n";
    return 0;
}

#if DOMINOES_WITH_SDL
int Program::RunWindow(const ProgramOptions& options) {
    Engine2D::WindowOptions window;
    if (options.windowSize) {
        // Unpacks the pair into both fields; without --window-size style input they keep the
        // defaults of WindowOptions.
        std::tie(window.width, window.height) = *options.windowSize;
    }
    try {
        Engine2D::SdlBackend backend(window, Engine2D::Resources(),
                                     _environment(Engine2D::FontLocator::Setting));
        ServicesBootstrap services(backend.GetEngine(), options, _folder, _environment);
        if (!OpenScene(backend.GetEngine(), options)) {
            return CommandLine::USAGE_ERROR_STATUS;
        }
        // Sound only where there is a window; a missing device falls back to silence with one line.
        Engine2D::AudioDevice::SetCurrent(Engine2D::SdlAudio::OpenOrSilent());
        const int status = backend.Run({options.screenshot, options.screenshotAfter.value_or(0.0)});
        // Comes before the destructor of services, which calls Settle. A headless run does not
        // make this call.
        services.LeaveUnsettled();
        Engine2D::AudioDevice::SetCurrent(nullptr);
        return status;
    } catch (const Engine2D::SdlUnavailableError& error) {
        // Only a missing display ends up here with status 3; other exceptions travel on to Run and
        // give 1.
        Engine2D::Log::Error(std::string("No window: ") + error.what());
        _err << "dominoes: cannot open a window: " << error.what()
             << "\nRun 'dominoes --headless' to play without one.\n";
        return NO_DISPLAY_STATUS;
    }
}
#else
// Returns the same status as a display that cannot be opened, so a calling script can treat both
// alike.
int Program::RunWindow(const ProgramOptions&) {
    _err << "dominoes: this build has no window (SDL2 was not found when it was built); run it with "
            "--headless.\n";
    return NO_DISPLAY_STATUS;
}
#endif
