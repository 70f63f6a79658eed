// The pacing layer: load capper and retry loop, the display capper, the show steps and banner coordinates.
#include "Runtime/Ads/Objects/Capper.h"
#include "Runtime/Ads/Objects/DefaultBannerAd.h"
#include "Runtime/Ads/Objects/GenericBannerAd.h"
#include "Runtime/Ads/Objects/GenericFullScreenAd.h"
#include "Runtime/Ads/Objects/LockCapper.h"
#include "Runtime/Ads/Objects/NullRetrier.h"
#include "Runtime/Ads/Objects/Retrier.h"
#include "support/FakeAds.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using Ovra::AdResult;

// Drives the pacing wrapper around a fake inner ad on a virtual clock, so loads, shows and waits
// end exactly when a test says so. Make wires the wrapper to a display capper, a load capper and a
// retrier, and the test then answers the inner ad by hand. Shows and failed loads start further
// loads, so several tests end by settling what is still outstanding. The banner test at the end
// checks the coordinates that reach the bridge instead.
class GenericFullScreenAdTest : public ::testing::Test {
protected:
    // Replaces displayCapper on each call, so the member belongs to the ad made last. The retrier
    // waits 1 s, doubles the wait after each failure and stops growing at 8 s.
    std::shared_ptr<Ovra::GenericFullScreenAd> Make(float loadInterval, float interval = 0.0f) {
        displayCapper = std::make_shared<Ovra::Capper>(interval);
        return std::make_shared<Ovra::GenericFullScreenAd>(inner, displayCapper,
                                                           std::make_shared<Ovra::Capper>(loadInterval),
                                                           std::make_shared<Ovra::Retrier>(1.0f, 2.0f, 8.0f));
    }
    // Fails every outstanding inner load; returns whether there was one.
    bool FailLoad() {
        if (!inner->Loading()) {
            return false;
        }
        inner->FinishLoad(false);
        return true;
    }

    AdsTest::AdHost host;
    std::shared_ptr<AdsTest::FakeFullScreenAd> inner = std::make_shared<AdsTest::FakeFullScreenAd>();
    std::shared_ptr<Ovra::Capper> displayCapper;
};

// The first load starts the 10 s cap. A refused retry must still count as a failure, or the wait
// would not grow from 1 to 2, 4 and 8 s and the attempt at 15 s would move.
TEST_F(GenericFullScreenAdTest, TheLoadCapperRefusesEarlyRetriesWhichCountAsFailures) {
    auto ad = Make(10.0f);
    auto load = ad->Load();
    ASSERT_TRUE(FailLoad());
    EXPECT_FALSE(load.Result());
    // Retries at 1, 3 and 7 s fall inside the 10 s cap; the one at 15 s reaches the inner ad.
    std::vector<double> reached;
    // Steps of 1 ms let a load be failed in the frame it starts. 16 s take in the attempt at 15 s
    // and end before the next one, due at 23 s.
    for (int ms = 0; ms < 16000; ++ms) {
        host.Run(0.001);
        if (FailLoad()) {
            reached.push_back(std::round(host.host.clock.Now()));
        }
    }
    EXPECT_EQ(reached, std::vector<double>{15.0});
}

TEST_F(GenericFullScreenAdTest, RetriesFollowTheReloadParametersUntilALoadFromOutsideSucceeds) {
    auto ad = Make(0.0f);
    auto load = ad->Load();
    FailLoad();
    std::vector<double> attempts;
    // Waits of 1, 2, 4, 8 and 8 s add up to attempts at 1, 3, 7, 15 and 23 s; the run ends before
    // the one due at 31 s.
    for (int ms = 0; ms < 24000; ++ms) {
        host.Run(0.001);
        if (FailLoad()) {
            attempts.push_back(std::round(host.host.clock.Now()));
        }
    }
    EXPECT_EQ(attempts, (std::vector<double>{1, 3, 7, 15, 23}));
    auto outside = ad->Load();
    inner->FinishLoad(true);
    EXPECT_TRUE(outside.Result());
    // The loop would have tried again at 31 s and 39 s. This run goes from 24 s to 44 s, so a loop
    // still alive would show up as an outstanding load.
    host.RunFor(20.0);
    EXPECT_FALSE(inner->Loading()) << "the success stopped the loop";
}

TEST_F(GenericFullScreenAdTest, OnlyACompletedShowCapsTheNextOne) {
    for (const auto& [result, capsNext] : std::vector<std::pair<AdResult, bool>>{
             {AdResult::Completed, true}, {AdResult::Canceled, false}, {AdResult::Failed, false}}) {
        auto ad = Make(0.0f, 30.0f);
        // Set by hand so that the show skips the load and its grace and waits for the connection
        // test alone.
        inner->loaded = true;
        auto show = ad->Show();
        host.AnswerConnectionTests("true");
        ASSERT_TRUE(inner->Showing());
        inner->FinishShow(result);
        EXPECT_EQ(show.Result(), result);
        ASSERT_TRUE(inner->Loading()) << "a reload follows every show";
        inner->FinishLoad(true);
        auto next = ad->Show();
        host.AnswerConnectionTests("true");
        if (capsNext) {
            EXPECT_EQ(next.Result(), AdResult::Capped);
            // Lets the 30 s display interval pass, after which the capper must clear by itself.
            host.RunFor(30.0);
            EXPECT_FALSE(displayCapper->IsCapped());
        } else {
            ASSERT_TRUE(inner->Showing()) << static_cast<int>(result);
            inner->FinishShow(AdResult::Canceled);
        }
        // Fails the reload, then the retry that follows it 1 s later, because the next round
        // reuses the same inner ad.
        FailLoad();
        host.RunFor(1.0);
        FailLoad();
    }
}

// The load succeeds and the connection test answers at once, yet the show still waits out the full
// 100 ms before it asks the inner ad.
TEST_F(GenericFullScreenAdTest, ANotLoadedAdStartsALoadAndWaitsTheGraceAndTheConnectionTest) {
    auto ad = Make(0.0f);
    auto show = ad->Show();
    ASSERT_TRUE(inner->Loading());
    inner->FinishLoad(true);
    host.AnswerConnectionTests("true");
    EXPECT_FALSE(show.IsCompleted()) << "the 100 ms grace still runs";
    host.Run(0.1);
    ASSERT_TRUE(inner->Showing());
    inner->FinishShow(AdResult::Completed);
    EXPECT_EQ(show.Result(), AdResult::Completed);
    inner->FinishLoad(false);
}

TEST_F(GenericFullScreenAdTest, NoConnectionOrNoLoadEndsTheShowBeforeTheInnerAd) {
    auto ad = Make(0.0f);
    inner->loaded = true;
    auto offline = ad->Show();
    host.Run(0.2); // the test times out
    EXPECT_EQ(offline.Result(), AdResult::NoInternet);

    // Now the connection is there but the load is never answered, so the grace runs out with
    // nothing to show. The zero count below covers both shows.
    inner->loaded = false;
    auto notLoaded = ad->Show();
    host.AnswerConnectionTests("true");
    host.Run(0.1);
    EXPECT_EQ(notLoaded.Result(), AdResult::NotLoaded);
    EXPECT_EQ(inner->Count("Show"), 0u);
    FailLoad();
    host.RunFor(1.0);
}

// The anchor point is the banner's bottom centre, so x = 360 - 0.5 * 320 = 200. The sent y counts
// from the top of the view: 1280 - 0 - 50 = 1230. Both call orders must end in the same message,
// since each setter works with what the other has stored.
TEST(GenericBannerAdTest, TheBottomCentreOfTheGameLandsAtTheBottomCentreOfTheView) {
    AdsTest::AdHost host;
    host.transport->replies["Platform_getViewSize"] = R"({"width":720,"height":1280})";
    for (const bool anchorFirst : {true, false}) {
        auto native = std::make_shared<Ovra::DefaultBannerAd>(
            "UnityBannerAd", host.bridge, std::make_shared<AdsTest::RecordingLogger>(), [] {}, "unity_ads",
            anchorFirst ? "a" : "p", AdsTest::Pair{320, 50});
        Ovra::GenericBannerAd banner(native, std::make_shared<Ovra::LockCapper>(),
                                     std::make_shared<Ovra::NullRetrier>());
        if (anchorFirst) {
            banner.SetAnchor({0.5f, 0.0f});
            banner.SetPosition({360.0f, 0.0f});
        } else {
            banner.SetPosition({360.0f, 0.0f});
            banner.SetAnchor({0.5f, 0.0f});
        }
        EXPECT_EQ(host.Sent("_setPosition_").back(), std::string("UnityBannerAd_setPosition_") +
                                                         (anchorFirst ? "a" : "p") +
                                                         R"( {"x":200,"y":1230})");
    }
}

} // namespace
