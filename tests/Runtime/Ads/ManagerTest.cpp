// The ads manager over the real bridge and the desktop ad networks on the virtual clock.
#include "Runtime/Ads/AdEvent.h"
#include "Runtime/Ads/DefaultAdsManager.h"
#include "support/AdNetworksHost.h"

#include <gtest/gtest.h>

namespace {

using Ovra::AdResult;

// Runs the whole ads manager on simulated networks, from the configuration document to the
// analytics events. Initialize is asynchronous, so the tests pump the world's virtual clock
// through RunUntil until a condition holds or the time limit passes. The ads handed out exist
// before Initialize and can be set up or shown early. Full-screen formats share a cap, and each
// finished show is reported as one event. The last test checks the names used in those events.
const char* const ADMOB_ONLY = R"({"networks":[{"network":"ad_mob"}],"ads":[
    {"format":"banner","instance":{"network":"ad_mob","id":"b"}},
    {"format":"interstitial","instance":{"network":"ad_mob","id":"i"}},
    {"format":"rewarded","instance":[{"network":"ad_mob","id":"r"}]}]})";

class ManagerTest : public ::testing::Test {
protected:
    // Replaces chance with fixed outcomes: each load fills, each ad is watched to its end and none
    // is clicked. A test that wants other rates must set them before its ads load.
    ManagerTest() {
        Native::SimulatedNetworkSettings always;
        always.fillRate = 1.0f;
        always.watchedRate = 1.0f;
        always.clickRate = 0.0f;
        world.networks->SetSettings(always);
    }
    // Returns once Initialize has completed, which does not mean that the ads are loaded; tests
    // wait for that themselves. The reference stays valid until the manager member is replaced.
    Ovra::DefaultAdsManager& Started(const char* config = ADMOB_ONLY) {
        manager = std::make_unique<Ovra::DefaultAdsManager>(config, analytics);
        auto started = manager->Initialize();
        EXPECT_TRUE(world.RunUntil([&] { return started.IsCompleted(); }, 5.0));
        return *manager;
    }

    // Declared first and so destroyed last: the manager goes before the simulated networks it runs
    // on.
    OvraTest::AdNetworksHost world;
    std::shared_ptr<OvraTest::RecordingAnalytics> analytics =
        std::make_shared<OvraTest::RecordingAnalytics>();
    std::unique_ptr<Ovra::DefaultAdsManager> manager;
};

TEST_F(ManagerTest, AnEmptyDocumentConfiguresNothing) {
    Ovra::DefaultAdsManager ads("{}", analytics);
    // Shown before Initialize, the ad answers at once without a clock step, and even this refused
    // show is reported to analytics.
    auto early = ads.InterstitialAd()->Show();
    ASSERT_TRUE(early.IsCompleted());
    EXPECT_EQ(early.Result(), AdResult::NotInitialized);
    EXPECT_EQ(analytics->events,
              std::vector<std::string>{"ovra_ad format=interstitial result=not_initialized"});
    auto started = ads.Initialize();
    ASSERT_TRUE(world.RunUntil([&] { return started.IsCompleted(); }, 1.0));
    EXPECT_FALSE(ads.RewardedAd()->IsLoaded());
    // Initialize has completed, but the empty document gave the rewarded format no ad, so the load
    // answers false at once instead of staying open.
    auto load = ads.RewardedAd()->Load();
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_FALSE(load.Result());
    auto banner = ads.BannerAd()->Load();
    ASSERT_TRUE(banner.IsCompleted());
    EXPECT_FALSE(banner.Result()) << "a banner never loads";
}

TEST_F(ManagerTest, InitializeTwiceStartsTheNetworksOnce) {
    Ovra::DefaultAdsManager ads(ADMOB_ONLY, analytics);
    auto first = ads.Initialize();
    auto second = ads.Initialize();
    // Waiting for the second task is enough: by then the first must have completed too, with true.
    ASSERT_TRUE(world.RunUntil([&] { return second.IsCompleted(); }, 5.0));
    EXPECT_TRUE(first.IsCompleted() && first.Result());
    // The counts are taken at the native side, so a second start or a second interstitial created
    // by the repeated call would show here.
    EXPECT_EQ(world.host.native.Recorder()->Count("call", "AdMobBridgeInitialize"), 1u);
    EXPECT_EQ(world.host.native.Recorder()->Count("call", "AdMobBridgeCreateInterstitialAd"), 1u);
}

// The anchor, position and visibility are given while no native banner exists and must survive
// until it is created. With anchor x 0 the left edge sits at the position itself, so x stays 10
// and the width is the banner's 320.
TEST_F(ManagerTest, ABannerSetUpBeforeInitializeShowsWithThoseSettingsOnceLoaded) {
    manager = std::make_unique<Ovra::DefaultAdsManager>(ADMOB_ONLY, analytics);
    auto banner = manager->BannerAd();
    banner->SetAnchor({0.0f, 0.0f});
    banner->SetPosition({10.0f, 0.0f});
    banner->SetIsVisible(true);
    auto started = manager->Initialize();
    ASSERT_TRUE(world.RunUntil([&] { return started.IsCompleted() && banner->IsLoaded(); }, 5.0));
    // The key is the ad type followed by the id "b" from the document.
    const auto placed = world.networks->Network("AdMob").Banners().at("AdMobBannerAdb");
    EXPECT_TRUE(placed.visible);
    EXPECT_EQ(placed.x, 10);
    EXPECT_EQ(placed.width, 320);
}

TEST_F(ManagerTest, ARewardedShowDuringAnInterstitialIsCappedAndEveryShowIsOneEvent) {
    auto& ads = Started();
    ASSERT_TRUE(world.RunUntil(
        [&] { return ads.InterstitialAd()->IsLoaded() && ads.RewardedAd()->IsLoaded(); }, 5.0));
    int clicks = 0;
    ads.InterstitialAd()->AddObserver({nullptr, nullptr, [&] { ++clicks; }});
    auto interstitial = ads.InterstitialAd()->Show();
    // Waits until the interstitial is really on screen, so the rewarded show below falls inside
    // it.
    ASSERT_TRUE(world.RunUntil([&] { return world.networks->Screen()->Current().has_value(); }, 1.0));
    auto rewarded = ads.RewardedAd()->Show();
    ASSERT_TRUE(rewarded.IsCompleted());
    EXPECT_EQ(rewarded.Result(), AdResult::Capped);
    ASSERT_TRUE(world.RunUntil([&] { return interstitial.IsCompleted(); }, 10.0));
    EXPECT_EQ(interstitial.Result(), AdResult::Completed);
    // An event is sent when its show ends, not when it starts. The rewarded show is refused at
    // once and so comes first, although the interstitial was started earlier.
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"ovra_ad format=rewarded result=capped",
                                                           "ovra_ad format=interstitial result=completed"}));
    EXPECT_EQ(clicks, 0);
}

TEST_F(ManagerTest, ClickObserversOnTheInterstitialHearTheNetworksClicks) {
    Native::SimulatedNetworkSettings tapped;
    tapped.fillRate = 1.0f;
    tapped.watchedRate = 1.0f;
    tapped.clickRate = 1.0f;
    // Overrides the fixture's click rate of 0 before the manager starts, so the interstitial is
    // clicked while it is shown.
    world.networks->SetSettings(tapped);
    auto& ads = Started();
    int clicks = 0;
    // The third callback is the click one; the two load callbacks are left empty. The observer is
    // added before the ad has loaded and must still hear the click.
    ads.InterstitialAd()->AddObserver({nullptr, nullptr, [&] { ++clicks; }});
    ASSERT_TRUE(world.RunUntil([&] { return ads.InterstitialAd()->IsLoaded(); }, 5.0));
    auto show = ads.InterstitialAd()->Show();
    ASSERT_TRUE(world.RunUntil([&] { return show.IsCompleted(); }, 10.0));
    EXPECT_EQ(clicks, 1);
}

} // namespace

namespace {

TEST(AdEventTest, FormatsAndResultsAreSentByTheirAnalyticsNames) {
    // Banner and rectangle have no name of their own here and share the text "null" with the Null
    // format and with values outside the enum, such as 42.
    const std::pair<Ovra::AdFormat, const char*> formats[] = {
        {Ovra::AdFormat::Banner, "null"},
        {Ovra::AdFormat::Rectangle, "null"},
        {Ovra::AdFormat::AppOpen, "app_open"},
        {Ovra::AdFormat::Interstitial, "interstitial"},
        {Ovra::AdFormat::RewardedInterstitial, "rewarded_interstitial"},
        {Ovra::AdFormat::Rewarded, "rewarded"},
        {Ovra::AdFormat::Null, "null"},
        {static_cast<Ovra::AdFormat>(42), "null"}};
    for (const auto& [format, name] : formats) {
        EXPECT_EQ(Ovra::AnalyticsUtils::ParseAdFormat(format), name);
    }
    // The position in this list is the numeric value of the result, so failed is 0 and not_loaded
    // is 7. Reordering the enum would send wrong names and fails here; 8 lies past the end and
    // gives "null".
    const char* const results[] = {"failed",         "canceled", "completed",   "not_initialized",
                                   "not_configured", "capped",   "no_internet", "not_loaded"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Ovra::AnalyticsUtils::ParseAdResult(static_cast<AdResult>(i)), results[i]);
    }
    EXPECT_EQ(Ovra::AnalyticsUtils::ParseAdResult(static_cast<AdResult>(8)), "null");
    const Ovra::AdEvent event(Ovra::AdFormat::Rewarded, AdResult::NoInternet);
    EXPECT_EQ(event.EventName(), "ovra_ad");
    EXPECT_EQ(event.Parameters(), (Ovra::AnalyticsParameters{{"format", std::string("rewarded")},
                                                             {"result", std::string("no_internet")}}));
}

} // namespace
