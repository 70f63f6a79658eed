// The network adapters over a scripted bridge: create messages, one object per ad id or per run, close
// events and the Unity Ads displaying rules.
#include "Runtime/Ads/Adapters/AdMob.h"
#include "Runtime/Ads/Adapters/FacebookAds.h"
#include "Runtime/Ads/Adapters/IronSource.h"
#include "Runtime/Ads/Adapters/UnityAds.h"
#include "Runtime/Ads/Objects/NullBannerAd.h"
#include "Runtime/Ads/Objects/NullFullScreenAd.h"
#include "Runtime/Bridge/MediationManager.h"
#include "support/FakeAds.h"

#include <gtest/gtest.h>

namespace {

using Ovra::AdResult;

// Tests script the native side in two ways: a reply set on the transport answers a call at once,
// and Deliver plays an event arriving later. The adapters made here share one bridge and one
// recording logger.
class AdaptersTest : public ::testing::Test {
protected:
    template <class Adapter>
    std::shared_ptr<Adapter> Make() {
        return std::make_shared<Adapter>(host.bridge, logger, [] {});
    }
    // A full-screen ad through its guard: loaded first, so the guard lets the show through.
    template <class Load>
    void MarkLoaded(const std::shared_ptr<Ovra::IFullScreenAd>& ad, Load&& answerLoad) {
        // The load must be pending before its answer is delivered. Where a scripted reply already
        // settles the load inside Load, callers pass an empty answer.
        auto load = ad->Load();
        answerLoad();
        // ASSERT_TRUE returns from the function it stands in, so this helper has to return void.
        ASSERT_TRUE(load.IsCompleted() && load.Result());
    }
    void TearDown() override {
        // The displayer is shared by the whole process; leave it idle for the next test.
        Ovra::Internal::MediationManager::Instance().AdDisplayer().Resolve(AdResult::Failed);
    }

    AdsTest::AdHost host;
    std::shared_ptr<AdsTest::RecordingLogger> logger = std::make_shared<AdsTest::RecordingLogger>();
};

TEST_F(AdaptersTest, AdMobCreatesEachAdOnceAndSendsTheSizeCode) {
    // Without this reply the create would give no ad, as the next test shows.
    host.transport->replies["AdMobBridgeCreateBannerAd"] = "true";
    host.transport->replies["AdMobBridgeGetBannerAdSize"] = R"({"width":300,"height":250})";
    auto adMob = Make<Ovra::AdMob>();
    auto first = adMob->CreateBannerAd("b1", Ovra::AdMobBannerAdSize::MediumRectangle);
    // The second call gets the object kept for "b1", so the transport sees one create message and
    // one size request for the two calls.
    auto second = adMob->CreateBannerAd("b1", Ovra::AdMobBannerAdSize::MediumRectangle);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(host.Sent("CreateBannerAd"),
              std::vector<std::string>{R"(AdMobBridgeCreateBannerAd {"adId":"b1","adSize":3})"});
    EXPECT_EQ(host.Sent("GetBannerAdSize"), std::vector<std::string>{"AdMobBridgeGetBannerAdSize 3"});
    // The size comes from the JSON reply to the size request, not from the enum value passed in.
    EXPECT_EQ(first->Size(), (std::pair<float, float>{300.0f, 250.0f}));
    EXPECT_EQ(logger->lines.front(), "AdMob: constructor");
    EXPECT_EQ(logger->lines[1], "AdMob: CreateBannerAd: id = b1 size = MediumRectangle");
}

TEST_F(AdaptersTest, ACreateAnsweredWithAnythingButTrueGivesNoAd) {
    // The reply is compared exactly, so "True" with a capital counts as a refusal. The banner
    // below has no scripted reply at all and is refused too.
    host.transport->replies["FacebookAdsBridgeCreateInterstitialAd"] = "True";
    auto facebook = Make<Ovra::FacebookAds>();
    EXPECT_EQ(facebook->CreateInterstitialAd("i1"), nullptr);
    EXPECT_EQ(facebook->CreateBannerAd("b1", Ovra::FacebookBannerAdSize::BannerHeight50), nullptr);
    EXPECT_EQ(logger->lines.front(), "FacebookAds: CreateFullScreenAd: id = i1") << "no constructor line";
    // A refused create leaves nothing registered under its id, so there is nothing to destroy.
    EXPECT_FALSE(facebook->DestroyAd("i1")) << "never created";
}

// How each kind reads its close message.
struct CloseCase {
    const char* createTag;
    const char* prefix;
    // Each kind has its own create method, so a case carries a lambda without captures, which
    // converts to this plain function pointer.
    std::shared_ptr<Ovra::IFullScreenAd> (*create)(Ovra::AdMob&, const std::string&);
    const char* payload;
    AdResult expected;
};

TEST_F(AdaptersTest, AdMobCloseMessagesReadPerKind) {
    // An interstitial or app-open ad completes whatever its payload, here "false" and an empty
    // text. The two rewarded kinds complete only on "true", so "yes" is read as canceled.
    const CloseCase cases[] = {
        {"AdMobBridgeCreateInterstitialAd", "AdMobInterstitialAd",
         [](Ovra::AdMob& a, const std::string& id) { return a.CreateInterstitialAd(id); }, "false",
         AdResult::Completed},
        {"AdMobBridgeCreateAppOpenAd", "AdMobAppOpenAd",
         [](Ovra::AdMob& a, const std::string& id) { return a.CreateAppOpenAd(id); }, "",
         AdResult::Completed},
        {"AdMobBridgeCreateRewardedAd", "AdMobRewardedAd",
         [](Ovra::AdMob& a, const std::string& id) { return a.CreateRewardedAd(id); }, "true",
         AdResult::Completed},
        {"AdMobBridgeCreateRewardedAd", "AdMobRewardedAd",
         [](Ovra::AdMob& a, const std::string& id) { return a.CreateRewardedAd(id); }, "false",
         AdResult::Canceled},
        {"AdMobBridgeCreateRewardedInterstitialAd", "AdMobRewardedInterstitialAd",
         [](Ovra::AdMob& a, const std::string& id) { return a.CreateRewardedInterstitialAd(id); }, "yes",
         AdResult::Canceled},
    };
    auto adMob = Make<Ovra::AdMob>();
    int index = 0;
    for (const auto& c : cases) {
        host.transport->replies[c.createTag] = "true";
        // Every case needs a fresh id, because the adapter keeps one object per id and two cases
        // create a rewarded ad. The first case gets "x1", the last "x5".
        const std::string id = "x" + std::to_string(++index);
        auto ad = c.create(*adMob, id);
        ASSERT_NE(ad, nullptr) << c.prefix;
        // The event name is built from prefix, event and id, for example
        // AdMobInterstitialAd_onLoaded_x1.
        MarkLoaded(ad, [&] { host.transport->Deliver(std::string(c.prefix) + "_onLoaded_" + id, ""); });
        // The show has to be pending before the close arrives, since the close is what resolves
        // it.
        auto show = ad->Show();
        host.transport->Deliver(std::string(c.prefix) + "_onClosed_" + id, c.payload);
        ASSERT_TRUE(show.IsCompleted()) << c.prefix;
        EXPECT_EQ(show.Result(), c.expected) << c.prefix << " " << c.payload;
    }
}

TEST_F(AdaptersTest, IronSourceHasOneInterstitialWhateverTheIdAndNoCreateMessage) {
    auto ironSource = Make<Ovra::IronSource>();
    auto a = ironSource->CreateInterstitialAd("a");
    // Counted after the first create, so that whatever the first one sends does not matter and
    // only the second is measured.
    const auto sentBefore = host.transport->calls.size();
    auto b = ironSource->CreateInterstitialAd("b");
    EXPECT_EQ(a, b);
    EXPECT_EQ(host.transport->calls.size(), sentBefore);
    // The second id is still logged, although the object returned is the one made for the first.
    EXPECT_EQ(logger->lines,
              (std::vector<std::string>{"IronSource: constructor", "IronSource: CreateInterstitialAd: id = a",
                                        "IronSource: CreateInterstitialAd: id = b"}));
}

TEST_F(AdaptersTest, IronSourceInterstitialLoadsOnceAndReportsTheNetworksFailure) {
    auto ironSource = Make<Ovra::IronSource>();
    auto ad = ironSource->CreateInterstitialAd("a");
    AdsTest::HeardEvents heard;
    ad->AddObserver(heard.Observer());
    auto load = ad->Load();
    // The event name carries no ad id, as there is a single interstitial for it to concern.
    host.transport->Deliver("IronSourceBridgeOnInterstitialAdFailedToLoad",
                            R"({"code":509,"message":"No fill"})");
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_FALSE(load.Result());
    EXPECT_EQ(host.Sent("LoadInterstitialAd").size(), 1u);
    // The observer hears the network's name, the outcome, and the code and message taken from the
    // JSON.
    EXPECT_EQ(heard.events, std::vector<std::string>{"OnLoadResult iron_source false 509 No fill"});
}

TEST_F(AdaptersTest, IronSourceRewardedCloseReadsTheRewardAndResolvesEvenWithoutTheObject) {
    // With this reply the ad counts as loaded, so Load completes without any event and MarkLoaded
    // needs no answer.
    host.transport->replies["IronSourceBridgeHasRewardedAd"] = "true";
    auto ironSource = Make<Ovra::IronSource>();
    auto rewarded = ironSource->CreateRewardedAd("r");
    MarkLoaded(rewarded, [] {});
    EXPECT_TRUE(host.Sent("_load").empty()) << "the SDK keeps its rewarded ad loaded";
    auto show = rewarded->Show();
    EXPECT_EQ(host.Sent("ShowRewardedAd"), std::vector<std::string>{"IronSourceBridgeShowRewardedAd r"});
    // The payload is the reward flag: "true" completes the show.
    host.transport->Deliver("IronSourceBridgeOnRewardedAdClosed", "true");
    ASSERT_TRUE(show.IsCompleted());
    EXPECT_EQ(show.Result(), AdResult::Completed);

    // An interstitial close ends a pending show of another network's ad: the displayer is shared.
    auto& displayer = Ovra::Internal::MediationManager::Instance().AdDisplayer();
    // This show is started straight on the displayer with callbacks that do nothing. No
    // interstitial was created in this test, so the close below is resolved without an ad object
    // of its kind.
    auto pending = displayer.Process([] {}, [](const AdResult&) {});
    host.transport->Deliver("IronSourceBridgeOnInterstitialAdClosed", "");
    ASSERT_TRUE(pending.IsCompleted());
    EXPECT_EQ(pending.Result(), AdResult::Completed);
}

// Both placements exist before each test, so a close event can name the one being shown, the other
// one, or neither.
class UnityAdsTest : public AdaptersTest {
protected:
    void SetUp() override {
        unity = Make<Ovra::UnityAds>();
        // The rewarded placement reports itself loaded, which lets ShowRewarded load and show
        // without a delivered event.
        host.transport->replies["UnityAdsBridgeHasRewardedAd"] = "true";
        interstitial = unity->CreateInterstitialAd("video");
        rewarded = unity->CreateRewardedAd("rewardedVideo");
    }
    // Gives back a show that is still pending; each test then delivers the event that should or
    // should not end it.
    Ovra::Task<AdResult> ShowRewarded() {
        MarkLoaded(rewarded, [] {});
        return rewarded->Show();
    }

    std::shared_ptr<Ovra::UnityAds> unity;
    std::shared_ptr<Ovra::IFullScreenAd> interstitial;
    std::shared_ptr<Ovra::IFullScreenAd> rewarded;
};

TEST_F(UnityAdsTest, ACloseNamingAnotherCreatedPlacementResolvesThePendingShow) {
    auto show = ShowRewarded();
    // The rewarded ad is showing, but the message names the interstitial placement. Its close is
    // read by that placement's kind, so the false flag does not turn the result into canceled.
    host.transport->Deliver("UnityAdsBridgeOnClosed", R"({"ad_id":"video","rewarded":false})");
    ASSERT_TRUE(show.IsCompleted());
    EXPECT_EQ(show.Result(), AdResult::Completed) << "read as the interstitial placement it names";
}

TEST_F(UnityAdsTest, ACloseNamingAnUnknownPlacementOnlyClearsDisplaying) {
    auto show = ShowRewarded();
    // The flag is true, yet the show stays pending: the unknown name keeps this message from
    // resolving anything.
    host.transport->Deliver("UnityAdsBridgeOnClosed", R"({"ad_id":"elsewhere","rewarded":true})");
    EXPECT_FALSE(show.IsCompleted());
    // Nothing is displaying any more, so the next close resolves by its own flag.
    host.transport->Deliver("UnityAdsBridgeOnClosed", R"({"ad_id":"elsewhere","rewarded":false})");
    ASSERT_TRUE(show.IsCompleted());
    // Canceled comes from the false in the second message; the true in the first one was not
    // remembered.
    EXPECT_EQ(show.Result(), AdResult::Canceled);
}

TEST_F(UnityAdsTest, AShowFailureForTheShownPlacementFails) {
    auto show = ShowRewarded();
    // The message names the placement on display, so the pending show ends at once as failed
    // instead of waiting for a close.
    host.transport->Deliver("UnityAdsBridgeOnFailedToShow", R"({"ad_id":"rewardedVideo","message":"x"})");
    ASSERT_TRUE(show.IsCompleted());
    EXPECT_EQ(show.Result(), AdResult::Failed);
}

TEST_F(UnityAdsTest, ALoadReportsTheCurrentStateAndTheNextLoadSeesTheFill) {
    // Overrides the fixture's reply, so that the new placement starts out without a fill.
    host.transport->replies["UnityAdsBridgeHasRewardedAd"] = "false";
    auto ad = unity->CreateRewardedAd("fresh");
    AdsTest::HeardEvents heard;
    ad->AddObserver(heard.Observer());
    auto first = ad->Load();
    ASSERT_TRUE(first.IsCompleted());
    // The load does not wait for the network: it completes at once with the present state, false,
    // while still sending one load request.
    EXPECT_FALSE(first.Result());
    EXPECT_EQ(host.Sent("LoadRewardedAd").size(), 1u);
    host.transport->replies["UnityAdsBridgeHasRewardedAd"] = "true";
    host.transport->Deliver("UnityAdsBridgeOnLoaded", "fresh");
    // The fill is the sole event heard; the first load's false result was not announced to the
    // observer.
    EXPECT_EQ(heard.events, std::vector<std::string>{"OnLoaded"});
    // The earlier task keeps its false result, so a caller has to load again to see the fill. This
    // load reads the changed reply and completes with true.
    auto second = ad->Load();
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_TRUE(second.Result());
}

TEST_F(AdaptersTest, NoDeviceAdaptersAreReadyAndGiveNullAds) {
    // This adapter is built without a bridge or a logger, so its answers cannot depend on a native
    // side.
    Ovra::AdMobImplEditor adMob;
    auto ready = adMob.Initialize();
    ASSERT_TRUE(ready.IsCompleted());
    EXPECT_TRUE(ready.Result());
    auto ad = adMob.CreateInterstitialAd("x");
    // The cast checks the concrete type, because the interface alone would not tell a null ad from
    // a real one.
    EXPECT_NE(std::dynamic_pointer_cast<Ovra::NullFullScreenAd>(ad), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Ovra::NullBannerAd>(adMob.CreateBannerAd("b", {})), nullptr);
    // The first ad is still held here, so the new one cannot happen to reuse its address and
    // compare equal.
    EXPECT_NE(adMob.CreateInterstitialAd("x"), ad) << "a new null ad each time";
}

} // namespace
