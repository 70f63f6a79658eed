// The desktop Firebase stand-in in a headless session: events in analytics.jsonl, breadcrumbs, remote values.
#include "Native/FirebaseDesktop.h"

#include "Engine2D/Headless/Headless.h"
#include "Engine2D/Log.h"
#include "Monetisation/FirebaseAnalyticsAgent.h"
#include "Runtime/Core/MainThread.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Core/Thread.h"
#include "Runtime/Services/DefaultDataManager.h"
#include "Runtime/Services/FirebaseAnalyticsManager.h"
#include "Runtime/Services/FirebaseLogManager.h"
#include "Runtime/Services/FirebaseManager.h"
#include "Runtime/Services/FirebaseRemoteConfigManager.h"
#include "Runtime/Services/FirebaseRuntime.h"
#include "support/ScopedMemoryStore.h"
#include "support/ScratchFolder.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <thread>

namespace {

class FirebaseDesktopTest : public ::testing::Test {
protected:
    FirebaseDesktopTest() {
        Ovra::FirebaseManager::Reset();
        Ovra::Internal::MainThread::Install(headless.GetEngine());
        // As the program's plugin start does: without it every thread counts as the main one, and the
        // managers would resume on the stand-in's thread.
        Ovra::Internal::Thread::Initialize();
    }
    ~FirebaseDesktopTest() override {
        Dominoes::FirebaseAnalyticsAgent::instance().Reset();
        Ovra::FirebaseRuntime::Install(nullptr);
        Ovra::FirebaseManager::Reset();
        Ovra::Internal::Thread::Reset();
        Ovra::Internal::MainThread::Uninstall();
    }
    // Frames with short real pauses: the stand-in answers from its own thread. Game time follows real time,
    // as in the program, so a loaded machine cannot run the services' start-up window out before the
    // stand-in has had its turn.
    bool RunUntil(const std::function<bool()>& done) {
        auto last = std::chrono::steady_clock::now();
        for (int i = 0; i < 2000 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const auto now = std::chrono::steady_clock::now();
            headless.Step(std::chrono::duration<double>(now - last).count());
            last = now;
        }
        return done();
    }
    std::vector<nlohmann::json> Lines(const char* file) const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(folder / file);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(file == std::string(Native::FirebaseDesktop::ANALYTICS_FILE)
                                ? nlohmann::json::parse(line)
                                : nlohmann::json(line));
        }
        return lines;
    }

    Engine2D::ScopedLogCapture log;
    ScopedMemoryStore store;
    TestSupport::ScratchFolder folder;
    Engine2D::Headless headless;
};

TEST_F(FirebaseDesktopTest, AShortSessionWritesItsEventsInOrderWithTheirParameters) {
    Native::FirebaseDesktopOptions options;
    options.dataFolder = folder.Path();
    Native::FirebaseDesktop::Install(options);
    auto crumbs = std::make_shared<Ovra::FirebaseLogManager>();
    auto analytics = std::make_shared<Ovra::FirebaseAnalyticsManager>();
    crumbs->Initialize();
    analytics->Initialize();
    Ovra::ServiceLocator::Provide(analytics);
    auto& agent = Dominoes::FirebaseAnalyticsAgent::instance();
    agent.Initialize();
    agent.TrackPlay(Track::Category::scene_game, Track::PlayResult::play_start_match);
    agent.TrackBetValue(Track::Category::dialog_bet, Track::Result::success, 500);
    crumbs->Log("", "OnCloseClicked", "UI/Dialog.cpp", 137);
    ASSERT_TRUE(RunUntil([&] { return analytics->IsInitialized() && crumbs->IsInitialized(); }));
    agent.TrackReward(Track::Category::dialog_welcom, 100);
    // The stand-in writes on its own thread, as a device SDK would: wait for the last line.
    RunUntil([&] { return Lines(Native::FirebaseDesktop::ANALYTICS_FILE).size() >= 3; });

    const auto events = Lines(Native::FirebaseDesktop::ANALYTICS_FILE);
    ASSERT_EQ(events.size(), 3U);
    EXPECT_EQ(events[0]["name"], "track_play");
    EXPECT_EQ(events[0]["parameters"][1],
              (nlohmann::json{{"name", "result"}, {"type", "string"}, {"value", "play_start_match"}}));
    EXPECT_EQ(events[1]["name"], "track_bet_value");
    EXPECT_EQ(events[1]["parameters"][2],
              (nlohmann::json{{"name", "bet_value"}, {"type", "long"}, {"value", 500}}));
    EXPECT_EQ(events[2]["name"], "track_reward");
    EXPECT_TRUE(events[2]["time"].is_number_integer());
    EXPECT_EQ(Lines(Native::FirebaseDesktop::CRASHLYTICS_FILE),
              std::vector<nlohmann::json>{"Dialog.cpp:137: OnCloseClicked"});
}

TEST_F(FirebaseDesktopTest, RemoteValuesComeFromTheServerFileAndABrokenFileIsEmpty) {
    for (const auto& [text, expected] : std::vector<std::pair<std::string, double>>{
             {R"({"time_loading_ads": 7.5})", 7.5}, {"{not json", 5.0}}) {
        Ovra::FirebaseManager::Reset();
        std::ofstream(folder / Native::FirebaseDesktop::SERVER_FILE) << text;
        std::filesystem::remove(folder / Native::FirebaseDesktop::STATE_FILE);
        Native::FirebaseDesktopOptions options;
        options.dataFolder = folder.Path();
        options.fetchLatencySeconds = 0.0;
        Native::FirebaseDesktop::Install(options);
        auto config = std::make_shared<Ovra::FirebaseRemoteConfigManager>(
            std::make_shared<Ovra::DefaultDataManager>(),
            Ovra::RemoteConfigDefaults{{"time_loading_ads", 5.0}});
        const auto started = config->Initialize();
        ASSERT_TRUE(RunUntil([&] { return started.IsCompleted() && config->IsFetched(); }));
        EXPECT_DOUBLE_EQ(config->GetDouble("time_loading_ads"), expected) << text;
    }
    EXPECT_TRUE(log->Contains("remote_config.json is refused"));
}

// The state is written to a temporary that takes its name only when complete; one that cannot take it is
// removed, and the old state is what the next run finds.
TEST_F(FirebaseDesktopTest, AStateWriteThatCannotFinishLeavesNoTemporaryBehind) {
    std::ofstream(folder / Native::FirebaseDesktop::SERVER_FILE) << R"({"time_loading_ads": 7.5})";
    std::filesystem::create_directory(folder / Native::FirebaseDesktop::STATE_FILE);
    std::ofstream(folder / Native::FirebaseDesktop::STATE_FILE / "in the way") << "x";
    Native::FirebaseDesktopOptions options;
    options.dataFolder = folder.Path();
    options.fetchLatencySeconds = 0.0;
    auto sdk = Native::FirebaseDesktop::Install(options);
    const auto fetched = sdk->FetchAsync(0.0);
    ASSERT_TRUE(RunUntil([&] { return fetched.IsCompleted(); }));
    EXPECT_FALSE(std::filesystem::exists(folder / "remote_config_state.json.tmp"));
    EXPECT_TRUE(log->Contains("cannot write remote_config_state.json"));
}

} // namespace
