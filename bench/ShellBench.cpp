// Start of the program to the first frame of the menu, with time_loading_ads 0: the launcher's scene,
// the services' start on a data folder of their own (desktop native side and Firebase), the game's ads
// service, the fade and the menu's build. Headless on the virtual clock, and in a window drawn by the
// software renderer on the steady clock, where the fade's own length (about 0.6 s out) is part of the time.
#include "App/ProgramOptions.h"
#include "App/ServicesBootstrap.h"
#include "Data/DataManager.h"
#include "Data/StoreKeys.h"
#include "Engine2D/Headless/Headless.h"
#include "Engine2D/Sdl/SdlBackend.h"
#include "UI/TransitionUtils.h"
#include "UI/Utilities.h"
#include "support/ScopedMemoryStore.h"
#include "support/ShellScenes.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// A data folder of the run's own, gone with it.
struct Folder {
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "dominoes-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("no temporary folder for the bench");
        }
        path = pattern;
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

std::optional<std::string> NoEnvironment(std::string_view) {
    return std::nullopt;
}

void FreshRun() {
    DataManager::Reopen();
    Dominoes::Utilities::Reset();
    TransitionUtils::Reset();
}

bool InMenu(Engine2D::Engine& engine) {
    return engine.GetSceneManager().ActiveSceneName() == Configs::SCENE_MENU;
}

// Seconds from the engine's creation to the first frame with the menu built, and to the frame the
// launcher asked for it, as counters.
// `firstLaunch`: the store is new, so the launcher also reports the first open with the program's
// signature, which the desktop computes by hashing the program file.
template <class MakeBackend, class Frame>
void LaunchToMenu(benchmark::State& state, bool firstLaunch, MakeBackend makeBackend, Frame frame) {
    double asked = 0.0;
    for (auto _ : state) {
        FreshRun();
        const Folder folder;
        ScopedMemoryStore store;
        if (!firstLaunch) {
            store->SetInt(StoreKeys::app_open_count, 1);
        }
        const auto start = Clock::now();
        auto backend = makeBackend();
        auto& engine = backend->GetEngine();
        std::optional<ServicesBootstrap> services;
        services.emplace(engine, ProgramOptions{}, Engine2D::DataFolder(folder.path), NoEnvironment);
        TestSupport::RegisterShellScenes(engine);
        engine.GetSceneManager().LoadScene(Dominoes::Scenes::LauncherScene::Name);
        std::optional<Clock::time_point> askedAt;
        while (!InMenu(engine) && Clock::now() - start < std::chrono::seconds(20)) {
            frame(*backend);
            if (!askedAt && TransitionUtils::sceneName == Configs::SCENE_MENU) {
                askedAt = Clock::now();
            }
        }
        const auto reached = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(reached - start).count());
        asked += askedAt ? std::chrono::duration<double>(*askedAt - start).count() : 0.0;
        state.PauseTiming();
        services.reset();
        backend.reset();
        state.ResumeTiming();
    }
    state.counters["menu_asked_s"] = benchmark::Counter(asked, benchmark::Counter::kAvgIterations);
}

void Headless(benchmark::State& state, bool firstLaunch) {
    LaunchToMenu(
        state, firstLaunch, [] { return std::make_unique<Engine2D::Headless>(); },
        [](Engine2D::Headless& headless) { headless.Step(); });
}

void BM_LaunchToMenuHeadless(benchmark::State& state) {
    Headless(state, false);
}

void BM_FirstLaunchToMenuHeadless(benchmark::State& state) {
    Headless(state, true);
}

void BM_LaunchToMenuSoftwareRenderer(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    LaunchToMenu(
        state, false,
        [] {
            Engine2D::WindowOptions options;
            options.renderDriver = "software";
            options.vsync = false;
            return std::make_unique<Engine2D::SdlBackend>(options);
        },
        [](Engine2D::SdlBackend& backend) {
            backend.Frame();
            backend.Present();
        });
}

} // namespace

BENCHMARK(BM_LaunchToMenuHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FirstLaunchToMenuHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LaunchToMenuSoftwareRenderer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
