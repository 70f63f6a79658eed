// The services package wired into the program and started by the launcher: a headless run leaves its
// analytics behind and exits cleanly; settings reach the package and no key reaches the log.
#include "App/ServicesBootstrap.h"

#include "App/Program.h"
#include "Engine2D/Headless/Headless.h"
#include "Engine2D/Log.h"
#include "Engine2D/SqliteKeyValueStore.h"
#include "Monetisation/MultiAdsController.h"
#include "Native/FirebaseDesktop.h"
#include "Runtime/Ads/IAdsManager.h"
#include "Runtime/Ads/Objects/ConnectionTest.h"
#include "Runtime/Core/ServiceLocator.h"
#include "support/FakeEnvironment.h"
#include "support/ScopedMemoryStore.h"
#include "support/ScratchFolder.h"
#include "support/ShellScenes.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

using TestSupport::ScratchFolder;

// One value goes in as a setting and is then searched for in the logs, so any match there means
// the key was written out.
constexpr const char* DEV_KEY = "wiringTestKey00000001";

// A file that cannot be opened gives an empty string rather than an error.
std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Reads the analytics file as one JSON object per line and keeps the app-info events in file
// order. A missing file gives an empty list, which the caller's size check turns into a failure. A
// line that is not valid JSON makes parse throw.
std::vector<nlohmann::json> AppInfoEvents(const std::filesystem::path& folder) {
    std::vector<nlohmann::json> events;
    std::ifstream in(folder / Native::FirebaseDesktop::ANALYTICS_FILE);
    for (std::string line; std::getline(in, line);) {
        auto event = nlohmann::json::parse(line);
        if (event["name"] == "track_app_info") {
            events.push_back(std::move(event));
        }
    }
    return events;
}

// Null before any run registered one.
std::shared_ptr<Ovra::IAdsManager> RegisteredAds() {
    // Only a runtime_error counts as "nothing registered"; another kind of exception still reaches
    // the test.
    try {
        return Ovra::ServiceLocator::Resolve<Ovra::IAdsManager>();
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

// One case: the value for the native_side setting, and whether the reported sha1 should be
// non-empty with it. The first field also ends the test's name, so it must hold only characters
// that gtest accepts there.
struct Host {
    const char* nativeSide;
    bool hasSignature;
};

class HeadlessRunWithServices : public testing::TestWithParam<Host> {};

// Both runs share one data folder, so the second starts from what the first one stored. That is
// what lets the test tell a first open from a later one.
TEST_P(HeadlessRunWithServices, TheFirstRunReportsTheAppOnceAndEveryRunExitsCleanly) {
    ScratchFolder folder;
    for (int run = 1; run <= 2; ++run) {
        // Declared inside the loop so that the checks of the second run are not answered by lines
        // from the first.
        Engine2D::ScopedLogCapture log;
        std::ostringstream out;
        std::ostringstream err;
        const std::vector<std::string> arguments = {"--headless",
                                                    "--data-dir",
                                                    folder.Path().string(),
                                                    "--setting",
                                                    std::string("appsflyer_dev_key=") + DEV_KEY,
                                                    "--setting",
                                                    std::string("native_side=") + GetParam().nativeSide};
        const int status =
            Program(out, err, TestSupport::FakeEnvironment({{"DOMINOES_FIREBASE_FETCH_LATENCY", "0"}}))
                .Run(arguments);
        ASSERT_EQ(status, 0) << err.str();
        EXPECT_EQ(log->Count(Engine2D::LogLevel::Error), 0U) << "run " << run;
        EXPECT_FALSE(log->Contains("still starting at exit"));
        EXPECT_FALSE(log->Contains(DEV_KEY));
        // The capture above sees log calls in this process; this looks at the file the run left on
        // disk.
        EXPECT_EQ(ReadWholeFile(folder / "dominoes.log").find(DEV_KEY), std::string::npos);

        const auto events = AppInfoEvents(folder.Path());
        // Expected after both runs: the first event must still be in the file after run 2, and run
        // 2 must not add another. It is an ASSERT because the next line indexes the event.
        ASSERT_EQ(events.size(), 1U) << "run " << run << ": only the first open is reported";
        const auto& sha1 = events[0]["parameters"][0];
        EXPECT_EQ(sha1["name"], "sha1");
        // Compares two booleans, so it checks both directions: "desktop" needs a non-empty value,
        // while "none" needs the parameter to be present but empty.
        EXPECT_EQ(!sha1["value"].get<std::string>().empty(), GetParam().hasSignature);
    }
    // The second run did count its open although it reported nothing. Both programs were
    // temporaries and are gone by now, so the store is read after they have finished with it.
    EXPECT_EQ(Engine2D::SqliteKeyValueStore(folder / "prefs.sqlite3").GetInt("app_open_count"), 2);
}

INSTANTIATE_TEST_SUITE_P(NativeSides, HeadlessRunWithServices,
                         testing::Values(Host{"desktop", true}, Host{"none", false}),
                         [](const auto& info) { return std::string(info.param.nativeSide); });

TEST(ServicesBootstrap, AnUnknownSettingIsACommandLineMistakeNamingIt) {
    ScratchFolder folder;
    Engine2D::ScopedLogCapture log;
    std::ostringstream out;
    std::ostringstream err;
    // The data folder is a subfolder that does not exist yet. ScratchFolder's own path would not
    // do, because the last check relies on the folder being absent.
    const std::vector<std::string> arguments = {"--headless", "--data-dir", (folder / "d").string(),
                                                "--setting", "store_pag=https://x.example"};
    EXPECT_EQ(Program(out, err, TestSupport::FakeEnvironment({})).Run(arguments), 2);
    EXPECT_NE(err.str().find("--setting names no build setting 'store_pag'"), std::string::npos) << err.str();
    EXPECT_EQ(err.str().find("x.example"), std::string::npos) << "the value is not echoed";
    EXPECT_FALSE(std::filesystem::exists(folder / "d")) << "refused before anything is set up";
}

// Members are destroyed in reverse order, so the engine goes first and the log capture last. A
// ServicesBootstrap local to a test body goes before all of them, while the engine it was given
// still exists.
class ServicesBootstrapTest : public ::testing::Test {
protected:
    ProgramOptions WithSettings(std::vector<std::pair<std::string, std::string>> settings) {
        ProgramOptions options;
        options.headless = true;
        options.settings = std::move(settings);
        return options;
    }

    Engine2D::ScopedLogCapture log;
    ScopedMemoryStore store;
    Engine2D::Headless headless;
};

TEST_F(ServicesBootstrapTest, TheAttributionKeyAndStoreIdReachTheNativeSideButNotTheLog) {
    ServicesBootstrap services(headless.GetEngine(),
                               WithSettings({{"appsflyer_dev_key", DEV_KEY}, {"app_store_id", "1234567890"}}),
                               std::nullopt, TestSupport::FakeEnvironment({}));
    ASSERT_TRUE(TestSupport::LaunchToMenu(headless));
    // Read after the launch, which is when the bridge calls have been made. The local copy also
    // keeps begin and end on the same container.
    const auto messages = services.NativeMessages()->Messages();
    const auto initialize = std::find_if(messages.begin(), messages.end(),
                                         [](const auto& m) { return m.tag == "AppsFlyerBridgeInitialize"; });
    // Must stop the test here, since the iterator is dereferenced next.
    ASSERT_NE(initialize, messages.end());
    // Compared as parsed JSON, so key order and spacing in the message do not matter.
    EXPECT_EQ(nlohmann::json::parse(initialize->message),
              (nlohmann::json{{"devKey", DEV_KEY}, {"iosAppId", "1234567890"}}));
    EXPECT_EQ(services.NativeMessages()->Count("call", "AppsFlyerBridgeStartTracking"), 1U);
    EXPECT_EQ(store->GetInt("app_open_count"), 1);
    EXPECT_FALSE(log->Contains(DEV_KEY));
    EXPECT_TRUE(log->Contains("no Firebase")) << "a run without a data folder says what it lacks";
}

TEST_F(ServicesBootstrapTest, TheProbeHostComesFromTheSettingsAndAnEmptyOneSkipsTheTest) {
    // The empty host comes second, so it also shows that nothing is left over from the first pass.
    for (const std::string host : {"probe.example", ""}) {
        {
            ServicesBootstrap services(headless.GetEngine(), WithSettings({{"connection_probe_host", host}}),
                                       std::nullopt, TestSupport::FakeEnvironment({}));
            EXPECT_EQ(Ovra::Internal::ConnectionTest::ProbeHost(), host);
            if (host.empty()) {
                for (int show = 0; show < 2; ++show) {
                    // With no host the result is ready at once and counts as connected. It runs
                    // twice so that the check below can show the warning is given once, not per
                    // call.
                    const auto connected = Ovra::Internal::ConnectionTest::Run(0.5f);
                    ASSERT_TRUE(connected.IsCompleted()) << "nothing to wait for";
                    EXPECT_TRUE(connected.Result());
                }
                EXPECT_EQ(log->Count(Engine2D::LogLevel::Warning, "no connection probe host"), 1U);
            }
        }
        // The inner block has ended, so the services are destroyed and their host must be gone
        // with them.
        EXPECT_EQ(Ovra::Internal::ConnectionTest::ProbeHost(), "") << "forgotten at exit";
    }
}

TEST_F(ServicesBootstrapTest, TheAdsManagerIsRegisteredAndTheDesktopNetworksTakeTheirSettings) {
    // Holding the earlier manager keeps it alive, so a new one cannot be given the same address
    // and the inequality below is meaningful.
    const auto earlier = RegisteredAds();
    ServicesBootstrap services(headless.GetEngine(),
                               WithSettings({{"ads_unity_ads_fill_rate", "0.25"},
                                             {"ads_iron_source_outcome", "closed_early"},
                                             {"ads_admob_load_latency", "soon"}}),
                               std::nullopt, TestSupport::FakeEnvironment({}));
    ASSERT_TRUE(TestSupport::LaunchToMenu(headless));
    const auto ads = RegisteredAds();
    EXPECT_NE(ads, nullptr);
    EXPECT_NE(ads, earlier) << "this run's own manager";
    const auto networks = services.AdNetworks();
    ASSERT_NE(networks, nullptr);
    EXPECT_FLOAT_EQ(networks->Network("UnityAds").Settings().fillRate, 0.25F);
    EXPECT_TRUE(networks->Network("UnityAds").Settings().playerCloses) << "the player closes by default";
    EXPECT_FALSE(networks->Network("IronSource").Settings().playerCloses);
    // The single word closed_early turns into two values: playerCloses off and a closed-early rate
    // of 1.
    EXPECT_FLOAT_EQ(networks->Network("IronSource").Settings().closedEarlyRate, 1.0F);
    EXPECT_DOUBLE_EQ(networks->Network("AdMob").Settings().loadLatency, 1.0)
        << "a bad value keeps the default";
    EXPECT_TRUE(log->Contains("ads_admob_load_latency setting must be a number"));
    EXPECT_FALSE(log->Contains("soon")) << "settings are named, never shown";
}

TEST_F(ServicesBootstrapTest, OnTheEngineClockTheNetworksAnswerInVirtualTime) {
    // Half a minute to load: on their own threads the networks would take that long in real time.
    std::vector<std::pair<std::string, std::string>> settings;
    // Every network gets the same delay and a certain fill, so the outcome does not depend on
    // which one is asked first.
    for (const char* network : {"admob", "facebook_ads", "iron_source", "unity_ads"}) {
        settings.emplace_back(std::string("ads_") + network + "_load_latency", "30");
        settings.emplace_back(std::string("ads_") + network + "_fill_rate", "1");
    }
    auto options = WithSettings(settings);
    options.nativeOnEngineClock = true;
    ServicesBootstrap services(headless.GetEngine(), options, std::nullopt, TestSupport::FakeEnvironment({}));
    services.AdNetworks()->AnswerConnectionTests(true);
    headless.SetJumpAhead(true);
    ASSERT_TRUE(TestSupport::LaunchToMenu(headless));
    const auto started = std::chrono::steady_clock::now();
    const auto loaded = [] {
        auto* ads = Dominoes::MultiAdsController::GetInstance();
        return ads != nullptr && ads->IsLoadedRewardedVideoAd();
    };
    // Nothing may be loaded yet, otherwise RunUntil would succeed without waiting and prove
    // nothing.
    EXPECT_FALSE(loaded());
    EXPECT_TRUE(headless.RunUntil(loaded, 120.0)) << "a video loads within two virtual minutes";
    // The real limit of 10 seconds is below the 30-second load latency, so a load that waited in
    // real time would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}

TEST_F(ServicesBootstrapTest, WithoutANativeSideThereAreNoAdNetworksButStillAnAdsManager) {
    const auto earlier = RegisteredAds();
    ServicesBootstrap services(headless.GetEngine(), WithSettings({{"native_side", "none"}}), std::nullopt,
                               TestSupport::FakeEnvironment({}));
    ASSERT_TRUE(TestSupport::LaunchToMenu(headless));
    // Null is the expected answer here, so code that uses AdNetworks must allow for it when
    // native_side is "none".
    EXPECT_EQ(services.AdNetworks(), nullptr);
    const auto ads = RegisteredAds();
    EXPECT_NE(ads, nullptr);
    EXPECT_NE(ads, earlier) << "this run's own manager";
}

} // namespace
