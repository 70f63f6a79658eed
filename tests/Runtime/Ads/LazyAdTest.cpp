// Lazy ads: state remembered before the real ad exists, re-show on load, and the shared display capper.
#include "Runtime/Ads/Objects/Capper.h"
#include "Runtime/Ads/Objects/LazyBannerAd.h"
#include "Runtime/Ads/Objects/LazyFullScreenAd.h"
#include "support/FakeAds.h"

#include <gtest/gtest.h>

namespace {

using AdsTest::FakeBannerAd;
using AdsTest::FakeFullScreenAd;
using Ovra::AdResult;

// Covers ads that callers can hold and configure before the real ad exists. Until SetAd attaches
// one, a lazy ad stores banner settings and answers loads and shows with a refusal; SetAd then
// pushes the stored state, starts a load and begins passing events on. The full-screen tests add a
// capper shared by two lazy ads, which is locked for the length of a show and stays capped for a
// short interval after it.
TEST(LazyBannerAdTest, RememberedStateIsPushedInOrderAndAFreshLoadIsPutOnScreenAgain) {
    AdsTest::AdHost host;
    Ovra::LazyBannerAd lazy;
    EXPECT_FALSE(lazy.IsLoaded());
    EXPECT_FALSE(lazy.Load().Result());
    lazy.SetPosition({360.0f, 0.0f});
    lazy.SetAnchor({0.5f, 0.0f});
    lazy.SetIsVisible(true);
    EXPECT_EQ(lazy.Size(), (AdsTest::Pair{0.0f, 0.0f}));
    auto banner = std::make_shared<FakeBannerAd>();
    banner->size = {320.0f, 50.0f};
    // The state goes in before the load starts, so the banner is already placed when its content
    // arrives. No size call is expected, because none was set beforehand.
    lazy.SetAd(banner);
    EXPECT_EQ(banner->calls,
              (std::vector<std::string>{"Visible true", "Anchor 0,0", "Position 360,0", "Load"}));
    EXPECT_EQ(lazy.Size(), (AdsTest::Pair{320.0f, 50.0f}));
    // A finished load hides and shows the visible banner again, which brings the fresh content on
    // screen.
    banner->FinishLoad(true);
    EXPECT_EQ(std::vector<std::string>(banner->calls.end() - 2, banner->calls.end()),
              (std::vector<std::string>{"Visible false", "Visible true"}));
    lazy.SetSize({300.0f, 250.0f});
    EXPECT_EQ(banner->calls.back(), "Size 300,250");
}

// Visibility, anchor and position are pushed even when never set, with their defaults; a size is
// pushed just because one was given, after the position and before the load.
TEST(LazyBannerAdTest, ASizeSetBeforehandIsPushedLastAndNoneStopsOnlyTheForwarding) {
    AdsTest::AdHost host;
    Ovra::LazyBannerAd lazy;
    AdsTest::HeardEvents heard;
    lazy.AddObserver(heard.Observer());
    lazy.SetSize({300.0f, 250.0f});
    auto banner = std::make_shared<FakeBannerAd>();
    lazy.SetAd(banner);
    EXPECT_EQ(banner->calls, (std::vector<std::string>{"Visible false", "Anchor 0,0", "Position 0,0",
                                                       "Size 300,250", "Load"}));
    banner->Click();
    // Passing null ends the event forwarding, so the second click goes unheard, but does not let
    // go of the banner.
    lazy.SetAd(nullptr);
    banner->Click();
    EXPECT_EQ(heard.events, std::vector<std::string>{"OnClicked"});
    banner->FinishLoad(true);
    EXPECT_TRUE(lazy.IsLoaded()) << "the banner stays attached";
}

class LazyFullScreenAdTest : public ::testing::Test {
protected:
    AdsTest::AdHost host;
    // Declared before the two lazy ads because their initializers use it, and members are built in
    // order of declaration.
    std::shared_ptr<Ovra::Capper> shared = std::make_shared<Ovra::Capper>(0.1f);
    Ovra::LazyFullScreenAd interstitial{shared};
    Ovra::LazyFullScreenAd rewarded{shared};
    std::shared_ptr<FakeFullScreenAd> innerInterstitial = std::make_shared<FakeFullScreenAd>();
    std::shared_ptr<FakeFullScreenAd> innerRewarded = std::make_shared<FakeFullScreenAd>();
};

TEST_F(LazyFullScreenAdTest, TwoLazyAdsSharingTheCapperCapEachOther) {
    // Without a real ad the show is refused and leaves no cap behind, as the interstitial show
    // below goes through.
    EXPECT_EQ(interstitial.Show().Result(), AdResult::NotInitialized);
    interstitial.SetAd(innerInterstitial);
    rewarded.SetAd(innerRewarded);
    innerInterstitial->FinishLoad(true);
    innerRewarded->FinishLoad(true);

    auto first = interstitial.Show();
    EXPECT_EQ(rewarded.Show().Result(), AdResult::Capped) << "while the interstitial is on screen";
    // Far longer than the 0.1 s interval, so it is the lock that holds the capper here and not a
    // timer.
    host.Run(5.0);
    EXPECT_EQ(rewarded.Show().Result(), AdResult::Capped) << "however long it stays";
    innerInterstitial->FinishShow(AdResult::Completed);
    EXPECT_EQ(first.Result(), AdResult::Completed);
    EXPECT_EQ(rewarded.Show().Result(), AdResult::Capped) << "and for 0.1 s after";
    // The interval starts when the interstitial closes; once it has passed, the rewarded ad may
    // show.
    host.Run(0.1);
    auto second = rewarded.Show();
    ASSERT_TRUE(innerRewarded->Showing());
    innerRewarded->FinishShow(AdResult::Canceled);
    EXPECT_EQ(second.Result(), AdResult::Canceled);
}

TEST_F(LazyFullScreenAdTest, AFailedShowStillUnlocksTheSharedCapper) {
    class ThrowingAd final : public AdsTest::FakeAd<Ovra::IFullScreenAd> {
    public:
        // Throws straight from the call instead of returning a faulted task. The lazy ad has to
        // turn this into a faulted task and still unlock, or both ads would stay capped for good.
        Ovra::Task<AdResult> Show() override { throw std::runtime_error("bridge gone"); }
    };
    auto throwing = std::make_shared<ThrowingAd>();
    interstitial.SetAd(throwing);
    auto show = interstitial.Show();
    EXPECT_TRUE(show.IsFaulted());
    host.Run(0.1);
    EXPECT_FALSE(shared->IsCapped());
    throwing->FinishLoad(false);
}

// A failed load reports its result without an OnLoaded before it, and the lazy ad stays not
// loaded.
TEST_F(LazyFullScreenAdTest, EventsAreForwardedAndAttachingStartsALoad) {
    AdsTest::HeardEvents heard;
    interstitial.AddObserver(heard.Observer());
    interstitial.SetAd(innerInterstitial);
    ASSERT_TRUE(innerInterstitial->Loading());
    innerInterstitial->FinishLoad(false);
    innerInterstitial->Click();
    EXPECT_EQ(heard.events, (std::vector<std::string>{"OnLoadResult fake false 3 no fill", "OnClicked"}));
    EXPECT_FALSE(interstitial.IsLoaded());
}

} // namespace
