// The desktop ad networks in real time: events come from the native thread and reach the ads on the main
// thread, and going away in the middle of an ad is safe.
#include "Native/Ads/DesktopAdNetworks.h"
#include "Native/Ads/WorkerTimeline.h"
#include "Runtime/Ads/Adapters/AdMob.h"
#include "Runtime/Ads/Adapters/UnityAds.h"
#include "Runtime/Bridge/MediationManager.h"
#include "Runtime/Core/PluginManager.h"
#include "support/OvraTestHost.h"

#include <gtest/gtest.h>

namespace {

using Ovra::AdResult;

// Nothing here is left to chance: loads fill, clicks are off, and the watched and closed-early
// rates add up to 1. Quick(1.0f) therefore ends an ad as watched, and Quick(0.0f) ends it as
// closed early. The times are real seconds, kept short because these tests really wait for them.
Native::SimulatedNetworkSettings Quick(float watchedRate) {
    Native::SimulatedNetworkSettings settings;
    settings.fillRate = 1.0f;
    settings.loadLatency = 0.01;
    settings.initializeLatency = 0.01;
    settings.showSeconds = 0.03;
    settings.watchedRate = watchedRate;
    settings.closedEarlyRate = 1.0f - watchedRate;
    settings.clickRate = 0.0f;
    return settings;
}

class AdNetworksTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The displayer is reached through a process-wide instance, so a show left open by one
        // test would still be there for the next. Failing it here settles it.
        Ovra::Internal::MediationManager::Instance().AdDisplayer().Resolve(AdResult::Failed);
    }

    OvraTest::OvraTestHost host;
    // Members are built in the order they are declared: the networks need the host's native side,
    // and adMob below needs the bridge.
    std::shared_ptr<Native::DesktopAdNetworks> networks = Native::DesktopAdNetworks::Install(
        host.native.Desktop(), std::make_shared<Native::WorkerTimeline>(host.native.Desktop()), Quick(1.0f));
    std::shared_ptr<Ovra::IMessageBridge> bridge = Ovra::PluginManager::Bridge();
    std::shared_ptr<Ovra::AdMob> adMob =
        std::make_shared<Ovra::AdMob>(bridge, Ovra::PluginManager::Logger(), [] {});
};

TEST_F(AdNetworksTest, ALoadAndAShowEachEndWithOneEventFromTheNativeThread) {
    auto ready = adMob->Initialize();
    ASSERT_TRUE(host.FramesUntil([&] { return ready.IsCompleted(); }));
    EXPECT_TRUE(ready.Result());
    auto ad = adMob->CreateRewardedAd("r");
    ASSERT_NE(ad, nullptr);
    auto load = ad->Load();
    ASSERT_TRUE(host.FramesUntil([&] { return load.IsCompleted(); }));
    ASSERT_TRUE(load.Result());
    auto show = ad->Show();
    ASSERT_TRUE(host.FramesUntil([&] { return show.IsCompleted(); }));
    EXPECT_EQ(show.Result(), AdResult::Completed) << "watched to the end: rewarded";
    const auto recorder = host.native.Recorder();
    // The ad's id ends the tag, so these counts belong to this one ad: one load event, one close,
    // and no failure beside the close.
    EXPECT_EQ(recorder->Count("callCpp", "AdMobRewardedAd_onLoaded_r"), 1u);
    EXPECT_EQ(recorder->Count("callCpp", "AdMobRewardedAd_onClosed_r"), 1u);
    EXPECT_EQ(recorder->Count("callCpp", "AdMobRewardedAd_onFailedToShow_r"), 0u);
    EXPECT_EQ(networks->Screen()->Overlaps(), 0);
}

TEST_F(AdNetworksTest, AnAdClosedEarlyPaysNoRewardAndANotReadyOneFailsToShow) {
    networks->SetSettings(Quick(0.0f));
    auto unity = std::make_shared<Ovra::UnityAds>(bridge, Ovra::PluginManager::Logger(), [] {});
    auto ad = unity->CreateRewardedAd("rewardedVideo");
    // The result is read with no frame in between, so this first load has already answered false.
    // The placement becomes ready later, which the wait below looks for.
    EXPECT_FALSE(ad->Load().Result()) << "not ready at the first load";
    ASSERT_TRUE(host.FramesUntil([&] { return unity->HasRewardedAd("rewardedVideo"); }));
    ASSERT_TRUE(ad->Load().Result());
    auto show = ad->Show();
    ASSERT_TRUE(host.FramesUntil([&] { return show.IsCompleted(); }));
    EXPECT_EQ(show.Result(), AdResult::Canceled);
    unity->CreateInterstitialAd("neverLoaded");
    auto& displayer = Ovra::Internal::MediationManager::Instance().AdDisplayer();
    // This goes through the displayer straight to the adapter, with an id that has had no load, so
    // the failure has to come back as an event.
    auto unready = displayer.Process([&] { unity->ShowRewardedAd("neverLoaded"); }, [](const AdResult&) {});
    ASSERT_TRUE(host.FramesUntil([&] { return unready.IsCompleted(); }));
    EXPECT_EQ(unready.Result(), AdResult::Failed);
    // The second load's reply comes just before its loaded event; take it, so no request is left waiting.
    ASSERT_TRUE(host.FramesUntil(
        [&] { return host.native.Recorder()->Count("callCpp", "UnityAdsBridgeOnLoaded") == 2; }));
    host.Frame();
}

TEST_F(AdNetworksTest, GoingAwayDuringAnAdIsSafe) {
    // A minute on screen keeps the network's own end out of this test, so the ad is still up when
    // the networks go.
    networks->SetSettings([] {
        auto slow = Quick(1.0f);
        slow.showSeconds = 60.0;
        return slow;
    }());
    auto ad = adMob->CreateInterstitialAd("i");
    auto load = ad->Load();
    ASSERT_TRUE(host.FramesUntil([&] { return load.IsCompleted(); }));
    auto show = ad->Show();
    ASSERT_TRUE(host.FramesUntil([&] { return networks->Screen()->Current().has_value(); }));
    networks.reset();
    host.Frame();
    // The show stays pending after the networks have gone; TearDown settles it.
    EXPECT_FALSE(show.IsCompleted()) << "the ad never closed";
}

} // namespace
