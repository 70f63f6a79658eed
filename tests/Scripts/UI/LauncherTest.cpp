// The launch sequence through the launcher scene: counters of a first launch and of a new version, the
// bounded wait for a rewarded video, remote values that make no sense, and services that fail or hang.
#include "Data/Prefs.h"
#include "Data/StoreKeys.h"
#include "Engine2D/Device.h"
#include "Engine2D/Log.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Services/NullLogManager.h"
#include "UI/Fader.h"
#include "support/ShellHost.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using TestSupport::ShellHost;

// The virtual time at which the launcher asked for the menu, measured from `from`; empty if it never did.
std::optional<double> MenuAskedAfter(ShellHost& host, double from, double limit) {
    // The scene name is a static that records the request for a scene, so this can turn true well
    // before the menu scene has opened.
    const bool asked =
        host.headless.RunUntil([] { return TransitionUtils::sceneName == Configs::SCENE_MENU; }, limit);
    // An empty result keeps "not asked within the limit" apart from a wait of 0.0 seconds, which
    // is a valid answer.
    if (!asked) {
        return std::nullopt;
    }
    return host.Engine().GetTime().UnscaledTime() - from;
}

TEST(Launcher, WithNoWaitTheMenuIsAskedForInTheFrameTheServicesAreReady) {
    // With this option the log manager's start stays pending until the test completes
    // host.log->started, which holds back the rest of the launch.
    ShellHost host(ShellHost::SteeredLog());
    host.Load(Dominoes::Scenes::LauncherScene::Name);
    // Half a second passes with the log manager pending: Facebook is activated without waiting for
    // the services, but neither ads nor purchases are touched yet.
    host.headless.RunFor(0.5);
    EXPECT_TRUE(TransitionUtils::sceneName.empty()) << "the services are still starting";
    EXPECT_EQ(host.features->calls, (std::vector<std::string>{"ActivateFacebook"}));

    host.log->started.TrySetResult(true);
    // One frame is enough for the remaining services, the ads and purchase managers and the
    // request for the menu, as no wait for a video is configured.
    host.headless.Step();
    EXPECT_EQ(TransitionUtils::sceneName, Configs::SCENE_MENU);
    EXPECT_EQ(host.features->calls, (std::vector<std::string>{"ActivateFacebook", "CreateMultiAdsManager",
                                                              "InitializePurchaseManager"}));
    EXPECT_EQ(host.features->ads->initialized, 1);
    EXPECT_EQ(host.features->remoteGiven, host.remote)
        << "the ads service reads the started remote configuration";
    EXPECT_EQ(Dominoes::ServiceLocator::GetService<Dominoes::IMultiAdsManager>(), host.features->ads);
    EXPECT_EQ(Ovra::ServiceLocator::Resolve<Ovra::ILogManager>(), host.log);
    EXPECT_TRUE(Dominoes::FirebaseAnalyticsAgent::instance().IsInitialized());
    // The request was made above; the scene itself opens later, so it gets up to 3 seconds.
    EXPECT_TRUE(host.RunUntilIn(Configs::SCENE_MENU, 3.0));
}

struct LaunchWaitCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    double timeLoadingAds;
    // When the rewarded video becomes ready, seconds after the services; never when negative.
    double loadedAfter;
    // Expected delay in seconds between the services being ready and the menu being asked for,
    // checked to within 0.05.
    double menuAfter;
};

class LauncherWait : public testing::TestWithParam<LaunchWaitCase> {};

TEST_P(LauncherWait, EndsWhenAVideoIsReadyOrTheTimeRunsOut) {
    const LaunchWaitCase& c = GetParam();
    ShellHost host;
    // Set before the scene loads, so that the launcher finds the value when it reads the remote
    // configuration.
    host.remote->values["time_loading_ads"] = c.timeLoadingAds;
    host.Load(Dominoes::Scenes::LauncherScene::Name);
    ASSERT_TRUE(host.headless.RunUntil(ShellHost::ServicesReady, 1.0));
    const double ready = host.Engine().GetTime().UnscaledTime();
    if (c.loadedAfter >= 0.0) {
        // This time counts towards the result, because the delay is measured from ready. For
        // "VideoReadyEarly" 0.5 seconds pass here, the flag is set, and the menu is asked for at
        // about 0.5 instead of 3.0.
        host.headless.RunFor(c.loadedAfter);
        host.features->ads->rewardedLoaded = true;
    }
    // The limit of 40 seconds must stay above the longest wait expected, the 30 of "Huge".
    const auto after = MenuAskedAfter(host, ready, 40.0);
    ASSERT_TRUE(after.has_value());
    EXPECT_NEAR(*after, c.menuAfter, 0.05);
}

// Negative and not-a-number values mean no wait, and 1e9 is cut to 30 seconds. "VideoReadyAtOnce"
// expects 0.02 rather than 0 because the flag is set after the frame in which the services became
// ready, so a later frame is the first to see it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LauncherWait,
    testing::Values(LaunchWaitCase{"NoWait", 0.0, -1.0, 0.0},
                    LaunchWaitCase{"VideoReadyEarly", 3.0, 0.5, 0.5},
                    LaunchWaitCase{"VideoReadyAtOnce", 3.0, 0.0, 0.02},
                    LaunchWaitCase{"NoVideo", 2.0, -1.0, 2.0}, LaunchWaitCase{"Negative", -4.0, -1.0, 0.0},
                    LaunchWaitCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), -1.0, 0.0},
                    LaunchWaitCase{"Huge", 1e9, -1.0, 30.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Launcher, ARemoteWaitOfAnotherTypeIsLoggedAndNotWaitedFor) {
    Engine2D::ScopedLogCapture log;
    ShellHost host;
    // Text where a number belongs: the launcher logs it and goes on as if the wait were zero.
    host.remote->values["time_loading_ads"] = std::string("soon");
    host.Load(Dominoes::Scenes::LauncherScene::Name);
    ASSERT_TRUE(host.headless.RunUntil(ShellHost::ServicesReady, 1.0));
    const auto after = MenuAskedAfter(host, host.Engine().GetTime().UnscaledTime(), 5.0);
    ASSERT_TRUE(after.has_value());
    EXPECT_LT(*after, 0.05);
    EXPECT_TRUE(log->Contains("time_loading_ads cannot be read"));
}

TEST(Launcher, TheFirstLaunchEverIsCountedAndReportedOnceAndLaterOnesAreNot) {
    // Outlives the hosts and carries the stored values from one launch to the next. It is null on
    // the first pass, and from then on it shares the store that the first host used.
    std::shared_ptr<Engine2D::MemoryKeyValueStore> kept;
    for (int launch = 1; launch <= 3; ++launch) {
        ShellHost host(ShellHost::WithStore(kept));
        kept = host.store.Shared();
        ASSERT_TRUE(host.Launch()) << "launch " << launch;
        EXPECT_EQ(host.store->GetInt(Prefs::rating_count), launch);
        EXPECT_EQ(host.store->GetInt(StoreKeys::app_open_count), launch);
        EXPECT_EQ(host.store->GetString(Prefs::key_version), Engine2D::Device::AppVersion());
        // The report goes out when launch is 1. Launches 2 and 3 raise both counters to 2 and 3
        // but send nothing.
        EXPECT_EQ(host.Events("track_app_info"), launch == 1 ? 1U : 0U) << "launch " << launch;
    }
}

// A new version asks for the welcome gift again and counts launches for the rating afresh; a version
// stored as another type reads as unknown, so it is a new version too.
TEST(Launcher, ANewAppVersionRestartsTheCountersAndTheWelcomeGift) {
    for (const bool storedAsText : {true, false}) {
        ShellHost host;
        if (storedAsText) {
            host.store->SetString(Prefs::key_version, "0.0.9");
        } else {
            host.store->SetInt(Prefs::key_version, 9);
        }
        host.store->SetInt(Prefs::rating_active, 1);
        // The new version sets this 7 back to 0 and then counts the current launch, which gives
        // the 1 expected below.
        host.store->SetInt(Prefs::rating_count, 7);
        host.store->SetInt(Prefs::welcom_gift, 1);
        ASSERT_TRUE(host.Launch());
        EXPECT_EQ(host.store->GetString(Prefs::key_version), Engine2D::Device::AppVersion());
        EXPECT_EQ(host.store->GetInt(Prefs::rating_active), 0);
        EXPECT_EQ(host.store->GetInt(Prefs::rating_count), 1);
        // The flag is still 0 although the gift was asked for once, so asking for it does not by
        // itself mark it as given.
        EXPECT_EQ(host.store->GetInt(Prefs::welcom_gift), 0);
        EXPECT_EQ(host.features->Count("ShowWelcomeGift"), 1U);
    }
}

TEST(Launcher, TheSameVersionKeepsTheCountersAndSkipsTheGiftItGave) {
    ShellHost host;
    // Without the stored version the launch would count as a new one, and both values below would
    // be reset.
    host.store->SetString(Prefs::key_version, Engine2D::Device::AppVersion());
    host.store->SetInt(Prefs::rating_count, 3);
    host.store->SetInt(Prefs::welcom_gift, 1);
    ASSERT_TRUE(host.Launch());
    EXPECT_EQ(host.store->GetInt(Prefs::rating_count), 4);
    EXPECT_EQ(host.features->Count("ShowWelcomeGift"), 0U);
}

TEST(Launcher, AServiceThatFailsToStartIsReplacedAndTheMenuStillOpens) {
    Engine2D::ScopedLogCapture log;
    ShellHost host(ShellHost::SteeredLog());
    host.Load(Dominoes::Scenes::LauncherScene::Name);
    // A frame runs first, so that the failure reaches a launch already under way.
    host.headless.Step();
    host.log->started.TrySetException(std::make_exception_ptr(std::runtime_error("no crash reporting")));
    ASSERT_TRUE(host.RunUntilIn(Configs::SCENE_MENU, 3.0));
    const auto launch = Dominoes::UI::LauncherServices::Last();
    EXPECT_EQ(launch->Failures(), (std::vector<std::string>{"the log manager"}));
    // Resolving the log manager still yields an object, so code that logs needs no special case
    // after a failed start.
    EXPECT_NE(
        std::dynamic_pointer_cast<Ovra::NullLogManager>(Ovra::ServiceLocator::Resolve<Ovra::ILogManager>()),
        nullptr);
    EXPECT_EQ(Ovra::ServiceLocator::Resolve<Ovra::IAnalyticsManager>(), host.analytics.manager)
        << "the services after it still start";
    EXPECT_TRUE(log->Contains("no crash reporting"));
    EXPECT_TRUE(log->Contains("the log manager failed to start"));
}

TEST(Launcher, AServiceThatNeverFinishesStartingIsGivenUpAfterTheLimit) {
    Engine2D::ScopedLogCapture log;
    ShellHost host(ShellHost::SteeredLog());
    host.Load(Dominoes::Scenes::LauncherScene::Name);
    ASSERT_TRUE(host.headless.RunUntil([] { return !TransitionUtils::sceneName.empty(); }, 10.0));
    // The virtual clock starts with the host, so its reading is also the length of the wait. One
    // limit covers the whole sequence: three hanging services do not add up to three limits.
    EXPECT_NEAR(host.Engine().GetTime().UnscaledTime(), LaucherSceneController::DEFAULT_SERVICES_START_LIMIT,
                0.1);
    ASSERT_TRUE(host.RunUntilIn(Configs::SCENE_MENU, 3.0));
    // Only the log manager hangs, but the services start in turn, so the two after it never get
    // theirs and are listed as failures too.
    EXPECT_EQ(
        Dominoes::UI::LauncherServices::Last()->Failures(),
        (std::vector<std::string>{"the log manager", "the analytics manager", "the remote configuration"}));
    EXPECT_TRUE(log->Contains("the log manager did not finish starting in 5"));

    // A start that ends after the launcher gave up changes nothing.
    host.log->started.TrySetResult(true);
    host.headless.Step();
    // The late log manager must not replace the one put in its place when the launcher gave up.
    EXPECT_NE(Ovra::ServiceLocator::Resolve<Ovra::ILogManager>(), host.log);

    // The menu works without them.
    host.Menu()->onDrawGameClicked();
    EXPECT_EQ(host.features->Count("ShowBetDialog"), 1U);
}

TEST(Launcher, TheLogoBobsWhileTheServicesStart) {
    ShellHost host(ShellHost::SteeredLog());
    host.Load(Dominoes::Scenes::LauncherScene::Name);
    host.headless.Step();
    auto* logo = host.Engine().GetSceneGraph().Find("Logo");
    ASSERT_NE(logo, nullptr);
    const float rest = logo->GetTransform().LocalPosition().y;
    // Each call moves the clock on, so the order of the checks matters. They look at 0.5, 1.5, 2.0
    // and 2.5 seconds: top, bottom, rest and top again, a period of 2 seconds.
    const auto heightAt = [&](double seconds) {
        host.headless.RunFor(seconds);
        return logo->GetTransform().LocalPosition().y - rest;
    };
    EXPECT_NEAR(heightAt(0.5), LaucherSceneController::LOGO_RISE, 1.0);
    EXPECT_NEAR(heightAt(1.0), -LaucherSceneController::LOGO_RISE, 1.0);
    EXPECT_NEAR(heightAt(0.5), 0.0F, 1.0);
    EXPECT_NEAR(heightAt(0.5), LaucherSceneController::LOGO_RISE, 1.0) << "and again, without end";
    // A start still waiting at the end would keep its waiting work alive for good.
    host.log->started.TrySetResult(true);
    host.headless.Step();
}

} // namespace
