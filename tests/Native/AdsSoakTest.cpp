// The ads manager against the desktop ad networks under random fills, latencies and outcomes: every show
// request completes exactly once and no two full-screen ads are ever on the screen together.
#include "Engine2D/Random.h"
#include "Engine2D/Resources.h"
#include "Runtime/Ads/DefaultAdsManager.h"
#include "support/AdNetworksHost.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using Ovra::AdResult;

TEST(AdsSoakTest, TenThousandShowRequestsEachCompleteOnce) {
    Native::SimulatedNetworkSettings settings;
    // Watched and closed early make 0.85 together, so 0.15 of the shows are left for neither.
    // Loads fail to fill three times in ten.
    settings.fillRate = 0.7f;
    settings.loadLatency = 0.3;
    settings.showSeconds = 0.6;
    settings.watchedRate = 0.6f;
    settings.closedEarlyRate = 0.25f;
    settings.clickRate = 0.1f;
    // This seed and the one for the test's own choices are fixed, so each run draws the same
    // numbers.
    settings.seed = 7;
    OvraTest::AdNetworksHost world(settings);
    Engine2D::Random random(11);
    const std::string config = R"({"networks":[{"network":"ad_mob"},{"network":"facebook_ads"},
        {"network":"iron_source","app_id":"k"},{"network":"unity_ads","app_id":"g"}],"ads":[
        {"format":"app_open","instance":{"network":"ad_mob","id":"o"}},
        {"format":"interstitial","instance":[{"network":"iron_source","id":"i"},{"network":"unity_ads","id":"v"}],
         "interval":1},
        {"format":"rewarded_interstitial","instance":{"network":"ad_mob","id":"ri"},"reload_params":[0.5,2,4]},
        {"format":"rewarded","instance":[{"network":"facebook_ads","id":"r"},[{"network":"unity_ads","id":"rv"},
         {"network":"iron_source","id":"x"}]],"reload_params":[0.5,2,4]}]})";
    Ovra::DefaultAdsManager ads(config, std::make_shared<OvraTest::RecordingAnalytics>());
    auto started = ads.Initialize();
    ASSERT_TRUE(world.RunUntil([&] { return started.IsCompleted(); }, 60.0));

    const std::shared_ptr<Ovra::IFullScreenAd> formats[] = {ads.AppOpenAd(), ads.InterstitialAd(),
                                                            ads.RewardedInterstitialAd(), ads.RewardedAd()};
    // Counting per request matters: a total alone would not notice one request completing twice
    // while another never did.
    constexpr int REQUESTS = 10000;
    std::vector<int> completions(REQUESTS, 0);
    std::map<AdResult, int> results;
    for (int request = 0; request < REQUESTS; ++request) {
        auto show = formats[random.Range(0, 4)]->Show();
        // The callback holds its own copy of the task, to read the result later, and of the
        // request's number, because the loop has moved on by then. The counters are captured by
        // reference and are declared outside the loop.
        show.OnCompleted([&, request, show] {
            ++completions[static_cast<std::size_t>(request)];
            ++results[show.Result()];
        });
        // Frames last 0.1 seconds on average and shows 0.6, so new requests often arrive while an
        // ad is still up. That is what puts the overlap check to work.
        world.host.Frame(random.Range(0.0f, 0.2f));
    }
    std::int64_t done = 0;
    ASSERT_TRUE(world.RunUntil(
        [&] {
            // Only entries equal to 1 count, so a request that completed twice keeps done below
            // 10000 and fails the wait just as a lost one does.
            done = std::count(completions.begin(), completions.end(), 1);
            return done == REQUESTS;
        },
        60.0, 0.1))
        << done << " of " << REQUESTS << " completed";
    EXPECT_EQ(std::count_if(completions.begin(), completions.end(), [](int n) { return n != 1; }), 0);
    EXPECT_EQ(world.networks->Screen()->Overlaps(), 0);
    // These lower bounds guard against an empty success: without them a run in which each request
    // failed at once would pass.
    EXPECT_GT(world.networks->Screen()->Shows(), 100) << "the networks really showed ads";
    EXPECT_GT(results[AdResult::Completed], 0);
    EXPECT_GT(results[AdResult::Canceled], 0);
    EXPECT_GT(results[AdResult::Capped], 0);
}

TEST(AdsSoakTest, TheDefaultResourceBuildsEveryConfiguredFormat) {
    OvraTest::AdNetworksHost world;
    const auto text = Engine2D::Resources().LoadText("Config/domino_android");
    Ovra::DefaultAdsManager ads(text);
    auto started = ads.Initialize();
    ASSERT_TRUE(world.RunUntil([&] { return started.IsCompleted(); }, 30.0));
    // No show is requested here, so both ads must have been loaded by the manager's own doing
    // after its start.
    EXPECT_TRUE(world.RunUntil(
        [&] { return ads.InterstitialAd()->IsLoaded() && ads.RewardedAd()->IsLoaded(); }, 30.0));
    // "call" counts requests from the game to the native side, where the other tests count
    // "callCpp" events coming back.
    EXPECT_GE(world.host.native.Recorder()->Count("call", "AdMobBridgeCreateBannerAd"), 1u);
}

} // namespace
