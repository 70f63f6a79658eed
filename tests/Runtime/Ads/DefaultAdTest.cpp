// Native-backed banner and full-screen ads over a scripted bridge: single-flight loads, events, geometry
// messages, the shared displayer and malformed payloads.
#include "Engine2D/Log.h"
#include "Runtime/Ads/Objects/DefaultBannerAd.h"
#include "Runtime/Ads/Objects/DefaultFullScreenAd.h"
#include "support/FakeAds.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using AdsTest::Pair;
using Ovra::AdResult;

class DefaultBannerAdTest : public ::testing::Test {
protected:
    // The id and prefix fix the message names, such as AdMobBannerAd_load_b1, which the tests
    // spell out in full. The observer is added after construction, so `heard` holds what happens
    // from then on.
    std::shared_ptr<Ovra::DefaultBannerAd> MakeBanner(Pair size = {320.0f, 50.0f}) {
        auto ad = std::make_shared<Ovra::DefaultBannerAd>(
            "AdMobBannerAd", host.bridge, logger, [] {}, "ad_mob", "b1", size);
        ad->AddObserver(heard.Observer());
        return ad;
    }

    AdsTest::AdHost host;
    std::shared_ptr<AdsTest::RecordingLogger> logger = std::make_shared<AdsTest::RecordingLogger>();
    AdsTest::HeardEvents heard;
};

TEST_F(DefaultBannerAdTest, TwoLoadsSendOneRequestAndShareItsResult) {
    auto ad = MakeBanner();
    auto first = ad->Load();
    auto second = ad->Load();
    // An entry is the message name, a space and the payload; the load payload is empty, which
    // leaves the trailing space.
    EXPECT_EQ(host.Sent("_load_"), std::vector<std::string>{"AdMobBannerAd_load_b1 "});
    host.transport->Deliver("AdMobBannerAd_onLoaded_b1", "");
    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
    EXPECT_TRUE(first.Result() && second.Result());
    // Two callers waited, but the observers hear the result once, and before OnLoaded.
    EXPECT_EQ(heard.events, (std::vector<std::string>{"OnLoadResult ad_mob true 0 ", "OnLoaded"}));
    // The loading flag is logged as it stood on entry: False for the call that sends the request,
    // True for the one that joins it. OnLoaded still logs True because the line is written before
    // the pending load ends.
    EXPECT_EQ(logger->lines, (std::vector<std::string>{
                                 "DefaultBannerAd: constructor: prefix = AdMobBannerAd id = b1",
                                 "DefaultBannerAd: Load: prefix = AdMobBannerAd id = b1 loading = False",
                                 "DefaultBannerAd: Load: prefix = AdMobBannerAd id = b1 loading = True",
                                 "DefaultBannerAd: OnLoaded: prefix = AdMobBannerAd id = b1 loading = True",
                             }));
}

TEST_F(DefaultBannerAdTest, EventsWithoutAPendingLoad) {
    auto ad = MakeBanner();
    // No load was started, so there is no result to report: OnLoadResult is absent from the events
    // below, for the success as well as for the failure.
    host.transport->Deliver("AdMobBannerAd_onLoaded_b1", "");
    host.transport->Deliver("AdMobBannerAd_onFailedToLoad_b1", R"({"code":2,"message":"no fill"})");
    host.transport->Deliver("AdMobBannerAd_onClicked_b1", "");
    EXPECT_EQ(heard.events, (std::vector<std::string>{"OnLoaded", "OnClicked"}))
        << "a self-refreshed banner reports only OnLoaded; a stray failure reports nothing";
    EXPECT_EQ(logger->lines.back(), "DefaultBannerAd: OnClicked: prefix = AdMobBannerAd id = b1");
}

TEST_F(DefaultBannerAdTest, AFailedLoadYieldsFalseWithTheNetworksCodeAndMessage) {
    auto ad = MakeBanner();
    auto load = ad->Load();
    host.transport->Deliver("AdMobBannerAd_onFailedToLoad_b1", R"({"code":3,"message":"no fill"})");
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_FALSE(load.Result());
    // The entry reads network, success, code and message; the successful load above has code 0 and
    // an empty message in the same places.
    EXPECT_EQ(heard.events, std::vector<std::string>{"OnLoadResult ad_mob false 3 no fill"});
    EXPECT_EQ(
        logger->lines.back(),
        "DefaultBannerAd: OnFailedToLoad: prefix = AdMobBannerAd id = b1 loading = True message = no fill");
}

TEST_F(DefaultBannerAdTest, AMalformedFailureIsDroppedWithALogLineAndTheLoadStillEndsOnTheNextEvent) {
    auto ad = MakeBanner();
    auto load = ad->Load();
    // In order: text that is not JSON, a missing code, a code given as a string, and a missing
    // message. One faulty field is enough for the whole message to be dropped.
    for (const char* bad :
         {"not json", R"({"message":"x"})", R"({"code":"3","message":"x"})", R"({"code":3})"}) {
        // A fresh capture for each payload, so the count of 1 belongs to that payload alone.
        Engine2D::ScopedLogCapture capture;
        host.transport->Deliver("AdMobBannerAd_onFailedToLoad_b1", bad);
        EXPECT_EQ(capture->Count(Engine2D::LogLevel::Error, "Malformed native message"), 1u) << bad;
        EXPECT_FALSE(load.IsCompleted()) << bad;
    }
    EXPECT_TRUE(heard.events.empty());
    // The dropped messages left the load pending, so a well-formed failure can still end it. Had
    // they cleared it, the caller's result would stay open.
    host.transport->Deliver("AdMobBannerAd_onFailedToLoad_b1", R"({"code":1,"message":"late"})");
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_FALSE(load.Result());
}

TEST_F(DefaultBannerAdTest, IsLoadedAsksTheNativeSide) {
    auto ad = MakeBanner();
    // Nothing but the exact text "true" counts as loaded; an empty reply and other spellings mean
    // false. The reply changes while the ad stays the same, so an answer kept from an earlier call
    // would fail here.
    for (const auto& [reply, expected] : std::vector<std::pair<std::string, bool>>{
             {"true", true}, {"false", false}, {"", false}, {"TRUE", false}}) {
        host.transport->replies["AdMobBannerAd_isLoaded_b1"] = reply;
        EXPECT_EQ(ad->IsLoaded(), expected) << reply;
    }
}

// The corner sent is the position minus the anchor times the size, and the fraction is cut off
// only when sending. With anchor {0.5, 1}, x is 10.9 - 160 = -149.1, sent as -149, and y is 20.2 -
// 50 = -29.8, sent as -29. Starting from the already truncated 10 and 20 would give -150 and -30.
TEST_F(DefaultBannerAdTest, GeometryKeepsTheAnchoredPointAndSendsTruncatedPixels) {
    auto ad = MakeBanner({320.0f, 50.0f});
    ad->SetPosition({10.9f, 20.2f});
    ad->SetAnchor({0.5f, 1.0f});   // the top-left point stays: the corner moves up and left
    ad->SetSize({320.0f, 50.0f});  // same size: the unchanged corner, then the size
    // The position stays {10.9, 20.2} and the corner follows the new size: 10.9 - 200 = -189.1 and
    // 20.2 - 100 = -79.8, sent as -189 and -79. The corner goes out before the size.
    ad->SetSize({400.0f, 100.0f}); // the bottom centre stays
    // Puts the bottom centre at this point: 360 - 200 = 160 and 1280 - 100 = 1180.
    ad->SetPosition({360.0f, 1280.0f});
    ad->SetIsVisible(true);
    EXPECT_EQ(host.Sent("AdMobBannerAd_set"), (std::vector<std::string>{
                                                  R"(AdMobBannerAd_setPosition_b1 {"x":10,"y":20})",
                                                  R"(AdMobBannerAd_setPosition_b1 {"x":-149,"y":-29})",
                                                  R"(AdMobBannerAd_setPosition_b1 {"x":-149,"y":-29})",
                                                  R"(AdMobBannerAd_setSize_b1 {"width":320,"height":50})",
                                                  R"(AdMobBannerAd_setPosition_b1 {"x":-189,"y":-79})",
                                                  R"(AdMobBannerAd_setSize_b1 {"width":400,"height":100})",
                                                  R"(AdMobBannerAd_setPosition_b1 {"x":160,"y":1180})",
                                                  "AdMobBannerAd_setVisible_b1 true",
                                              }));
    EXPECT_EQ(ad->Size(), (Pair{400.0f, 100.0f}));
}

// Converting a float that does not fit into an integer is undefined behaviour in C++, so the
// helper has to settle these cases before the cast. 3e9 is above the 32-bit maximum of 2147483647
// and gives that maximum; NaN has no nearest integer and gives 0.
TEST(BannerAdHelperTest, TruncationIsTowardZeroAndOutOfRangeValuesAreClamped) {
    using Ovra::Internal::BannerAdHelper;
    constexpr auto highest = std::numeric_limits<std::int32_t>::max();
    constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
    const std::vector<std::pair<float, std::int32_t>> cases = {
        {10.9f, 10},
        {-10.9f, -10},
        {0.0f, 0},
        {3e9f, highest},
        {-3e9f, lowest},
        {std::numeric_limits<float>::infinity(), highest},
        {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(BannerAdHelper::Truncate(value), expected) << value;
    }
}

TEST_F(DefaultBannerAdTest, AGoneAdNoLongerHandlesItsMessages) {
    auto ad = MakeBanner();
    // Drops the last owner. The handlers registered with the bridge must not keep the ad alive, or
    // the message below would still be handled.
    ad.reset();
    Engine2D::ScopedLogCapture capture;
    host.transport->Deliver("AdMobBannerAd_onLoaded_b1", "");
    EXPECT_EQ(capture->Count(Engine2D::LogLevel::Error, "Failed to call handler: AdMobBannerAd_onLoaded_b1"),
              1u);
    // Uses the same prefix and id again, which works only if the old ad's handlers do not block
    // the names.
    EXPECT_NO_THROW(MakeBanner()) << "the ad id can be created again";
}

class DefaultFullScreenAdTest : public ::testing::Test {
protected:
    // The ads made here share the fixture's `displayer`, which is what ties their shows together.
    // The close parser stands for a network's own: "true" is Completed and everything else, the
    // empty message included, is Canceled.
    std::shared_ptr<Ovra::DefaultFullScreenAd> MakeAd(const std::string& prefix, const std::string& id) {
        auto ad = std::make_shared<Ovra::DefaultFullScreenAd>(
            prefix, host.bridge, logger, displayer, [] {},
            [](const std::string& message) {
                return message == "true" ? AdResult::Completed : AdResult::Canceled;
            },
            "ad_mob", id);
        ad->AddObserver(heard.Observer());
        return ad;
    }

    AdsTest::AdHost host;
    // One pending show for the whole fixture, as opposed to loads, which belong to the single ad.
    Ovra::Internal::AsyncHelper<AdResult> displayer;
    std::shared_ptr<AdsTest::RecordingLogger> logger = std::make_shared<AdsTest::RecordingLogger>();
    AdsTest::HeardEvents heard;
};

TEST_F(DefaultFullScreenAdTest, TheCloseMessageIsReadByTheNetworksParser) {
    auto ad = MakeAd("AdMobRewardedAd", "r1");
    // The same ad is shown twice, so the second round also checks that a close frees the displayer
    // for the next show.
    for (const auto& [payload, expected] : std::vector<std::pair<std::string, AdResult>>{
             {"true", AdResult::Completed}, {"false", AdResult::Canceled}}) {
        auto show = ad->Show();
        EXPECT_EQ(host.Sent("_show_").back(), "AdMobRewardedAd_show_r1 ");
        host.transport->Deliver("AdMobRewardedAd_onClosed_r1", payload);
        ASSERT_TRUE(show.IsCompleted());
        EXPECT_EQ(show.Result(), expected) << payload;
    }
    EXPECT_EQ(logger->lines.back(),
              "DefaultFullScreenAd: OnClosed: prefix = AdMobRewardedAd id = r1 displaying = True");
}

TEST_F(DefaultFullScreenAdTest, WhileOneFullScreenAdShowsAnotherSendsNothingAndGetsItsResult) {
    auto interstitial = MakeAd("AdMobInterstitialAd", "i1");
    auto rewarded = MakeAd("FacebookRewardedAd", "r2");
    auto first = interstitial->Show();
    // Joins the show already under way: it is logged with displaying = True and sends no message
    // of its own.
    auto second = rewarded->Show();
    EXPECT_EQ(host.Sent("_show_"), std::vector<std::string>{"AdMobInterstitialAd_show_i1 "});
    EXPECT_EQ(logger->lines.back(),
              "DefaultFullScreenAd: Show: prefix = FacebookRewardedAd id = r2 displaying = True");
    // The failure is addressed to the first ad, yet it ends the shared show, so both callers get
    // Failed, including the one whose ad was not put on screen.
    host.transport->Deliver("AdMobInterstitialAd_onFailedToShow_i1", R"({"code":1,"message":"expired"})");
    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
    EXPECT_EQ(first.Result(), AdResult::Failed);
    EXPECT_EQ(second.Result(), AdResult::Failed);
    EXPECT_EQ(logger->lines.back(),
              "DefaultFullScreenAd: OnFailedToShow: prefix = AdMobInterstitialAd id = i1 "
              "displaying = True message = expired");
}

TEST_F(DefaultFullScreenAdTest, AMalformedShowFailureIsDroppedAndStrayCloseEventsChangeNothing) {
    auto ad = MakeAd("AdMobInterstitialAd", "i1");
    // Arrives with no show pending, so there is nothing to complete, and it must not be kept as
    // the result of the show that follows.
    host.transport->Deliver("AdMobInterstitialAd_onClosed_i1", "");
    auto show = ad->Show();
    Engine2D::ScopedLogCapture capture;
    // A code of 1.5 is not an integer, which makes the message malformed. The show stays pending
    // until a readable event arrives.
    host.transport->Deliver("AdMobInterstitialAd_onFailedToShow_i1", R"({"code":1.5,"message":"x"})");
    EXPECT_EQ(capture->Count(Engine2D::LogLevel::Error, "Malformed native message"), 1u);
    EXPECT_FALSE(show.IsCompleted());
    host.transport->Deliver("AdMobInterstitialAd_onClosed_i1", "");
    ASSERT_TRUE(show.IsCompleted());
    // The empty close message goes through the parser given in MakeAd, where it is not "true" and
    // so means Canceled.
    EXPECT_EQ(show.Result(), AdResult::Canceled);
}

TEST_F(DefaultFullScreenAdTest, LoadsAndClicksWorkAsForTheBanner) {
    auto ad = MakeAd("AdMobInterstitialAd", "i1");
    auto load = ad->Load();
    host.transport->Deliver("AdMobInterstitialAd_onLoaded_i1", "");
    host.transport->Deliver("AdMobInterstitialAd_onClicked_i1", "");
    // The click that came after the load does not disturb the result, which can be read without
    // running time because delivery completes the load directly.
    EXPECT_TRUE(load.Result());
    EXPECT_EQ(heard.events,
              (std::vector<std::string>{"OnLoadResult ad_mob true 0 ", "OnLoaded", "OnClicked"}));
    EXPECT_EQ(logger->lines.front(),
              "DefaultFullScreenAd: constructor: prefix = AdMobInterstitialAd id = i1");
}

} // namespace
