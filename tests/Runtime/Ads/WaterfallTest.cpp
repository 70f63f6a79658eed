// Banner and full-screen waterfalls: the active banner, concurrent loads, and the show passed down the list.
#include "Runtime/Ads/Objects/MultiBannerAd.h"
#include "Runtime/Ads/Objects/MultiFullScreenAd.h"
#include "support/FakeAds.h"

#include <gtest/gtest.h>

namespace {

using AdsTest::FakeBannerAd;
using AdsTest::FakeFullScreenAd;
using Ovra::AdResult;

// Tests the lists that make several ads act as one, with two fake items where a comes before b.
// For banners, the order decides which loaded item is on screen, and loads run side by side. For
// full-screen ads, a show goes to the first item and moves on to the next just when it fails, and
// items that were passed or not loaded get a new load. Tests answer the items by hand in a chosen
// order.
class MultiBannerAdTest : public ::testing::Test {
protected:
    // The order of the AddItem calls is the priority, so a wins over b when both are loaded.
    void SetUp() override {
        multi->AddItem(a);
        multi->AddItem(b);
        multi->AddObserver(heard.Observer());
    }
    AdsTest::AdHost host;
    std::shared_ptr<FakeBannerAd> a = std::make_shared<FakeBannerAd>();
    std::shared_ptr<FakeBannerAd> b = std::make_shared<FakeBannerAd>();
    std::shared_ptr<Ovra::MultiBannerAd> multi = std::make_shared<Ovra::MultiBannerAd>();
    AdsTest::HeardEvents heard;
};

TEST_F(MultiBannerAdTest, AHigherBannerThatLoadsLaterTakesTheScreenFromALowerOne) {
    multi->SetIsVisible(true);
    ASSERT_TRUE(a->Loading() && b->Loading()) << "showing loads every banner that never loaded";
    // With a still loading, b is shown for now instead of leaving the screen empty; when a
    // arrives, b has to be hidden as a is shown.
    b->FinishLoad(true);
    EXPECT_TRUE(b->visible);
    EXPECT_FALSE(a->visible);
    a->FinishLoad(true);
    EXPECT_TRUE(a->visible);
    EXPECT_FALSE(b->visible);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"OnLoaded", "OnLoadResult fake true 0 ", "OnLoaded",
                                                      "OnLoadResult fake true 0 "}));
}

TEST_F(MultiBannerAdTest, HidingHidesTheActiveBannerAndLoadsTheOnesThatNeverLoaded) {
    multi->SetIsVisible(true);
    b->FinishLoad(true);
    a->FinishLoad(false);
    // Hiding also gives a, whose load failed, another try, so its count goes to 2. b has loaded
    // before and keeps its count of 1.
    multi->SetIsVisible(false);
    EXPECT_FALSE(b->visible);
    EXPECT_EQ(a->Count("Load"), 2u);
    EXPECT_EQ(b->Count("Load"), 1u);
    a->FinishLoad(false);
}

TEST_F(MultiBannerAdTest, LoadSkipsTheBannerOnScreenAndWaitsForTheOthers) {
    multi->SetIsVisible(true);
    b->FinishLoad(false);
    a->FinishLoad(true);
    auto load = multi->Load();
    EXPECT_EQ(a->Count("Load"), 1u) << "the banner on screen is not reloaded";
    EXPECT_FALSE(load.IsCompleted());
    // The result speaks for the items that were asked to load: b failed, so it is false although a
    // is loaded and on screen.
    b->FinishLoad(false);
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_FALSE(load.Result());

    multi->SetIsVisible(false);
    EXPECT_TRUE(multi->Load().Result()) << "hidden, the loaded banner counts at once";
    // Settles the load of b that hiding started.
    b->FinishLoad(false);
}

TEST_F(MultiBannerAdTest, TheFirstSuccessfulLoadDecidesAndGeometryReachesEveryItem) {
    auto load = multi->Load();
    b->FinishLoad(true);
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_TRUE(load.Result());
    // The load has already answered true through b, so this late failure changes nothing.
    a->FinishLoad(false);
    // An empty list has nothing to wait for and answers false at once instead of staying open.
    EXPECT_TRUE(Ovra::MultiBannerAd().Load().IsCompleted());
    EXPECT_FALSE(Ovra::MultiBannerAd().Load().Result());

    a->size = {320.0f, 50.0f};
    b->size = {300.0f, 250.0f};
    // The size takes the larger value on each axis, the width 320 from a and the height 250 from
    // b, so it can match neither item.
    EXPECT_EQ(multi->Size(), (AdsTest::Pair{320.0f, 250.0f}));
    multi->SetAnchor({0.5f, 0.0f});
    multi->SetPosition({360.0f, 0.0f});
    EXPECT_EQ(a->calls.back(), "Position 360,0");
    EXPECT_EQ(b->calls.back(), "Position 360,0");
}

class MultiFullScreenAdTest : public ::testing::Test {
protected:
    void SetUp() override {
        multi->AddItem(a);
        multi->AddItem(b);
    }
    AdsTest::AdHost host;
    std::shared_ptr<FakeFullScreenAd> a = std::make_shared<FakeFullScreenAd>();
    std::shared_ptr<FakeFullScreenAd> b = std::make_shared<FakeFullScreenAd>();
    std::shared_ptr<Ovra::MultiFullScreenAd> multi = std::make_shared<Ovra::MultiFullScreenAd>();
};

TEST_F(MultiFullScreenAdTest, AFailedItemPassesTheShowOnAndBothAreReloaded) {
    b->loaded = true;
    auto show = multi->Show();
    // The first item is asked even though it is not loaded; whether it can show is left to the
    // item.
    ASSERT_TRUE(a->Showing());
    a->FinishShow(AdResult::Failed);
    // The reload of a starts when the show moves on, before b has finished.
    EXPECT_EQ(a->Count("Load"), 1u) << "A gets a new load once passed";
    ASSERT_TRUE(b->Showing());
    b->FinishShow(AdResult::Completed);
    ASSERT_TRUE(show.IsCompleted());
    EXPECT_EQ(show.Result(), AdResult::Completed);
    EXPECT_EQ(b->Count("Load"), 1u) << "B is reloaded after its show";
    a->FinishLoad(false);
    b->FinishLoad(false);
}

// Failed is what hands the show on. A cancel, a completed show or a missing connection is final,
// so b is not asked and does not follow an ad the player has just closed.
TEST_F(MultiFullScreenAdTest, AnyOtherResultEndsTheWaterfall) {
    for (const AdResult ending : {AdResult::Canceled, AdResult::Completed, AdResult::NoInternet}) {
        auto show = multi->Show();
        a->FinishShow(ending);
        EXPECT_EQ(show.Result(), ending);
        EXPECT_EQ(b->Count("Show"), 0u);
        EXPECT_TRUE(b->Loading()) << "B was not loaded, so it gets a load";
        // Both loads are settled so that the next round starts with no load open.
        a->FinishLoad(false);
        b->FinishLoad(false);
    }
    b->loaded = true;
    auto show = multi->Show();
    a->FinishShow(AdResult::Canceled);
    EXPECT_FALSE(b->Loading()) << "a loaded B needs no load";
    a->FinishLoad(false);
}

TEST_F(MultiFullScreenAdTest, AllFailingYieldsFailedAndLoadTakesTheFirstSuccess) {
    auto show = multi->Show();
    // Each failure moves the show one item on; b is the last, so its failure becomes the result of
    // the whole show.
    a->FinishShow(AdResult::Failed);
    b->FinishShow(AdResult::Failed);
    EXPECT_EQ(show.Result(), AdResult::Failed);
    a->FinishLoad(false);
    b->FinishLoad(false);

    auto load = multi->Load();
    a->FinishLoad(false);
    // One failed item does not decide the load while another is still open; it would be false just
    // after both had failed.
    EXPECT_FALSE(load.IsCompleted());
    b->FinishLoad(true);
    EXPECT_TRUE(load.Result());
    EXPECT_TRUE(multi->IsLoaded());
    EXPECT_TRUE(multi->Load().Result()) << "a loaded item counts at once";
    a->FinishLoad(false);
}

// The show task must still end when the list is destroyed under it. It takes the result of the
// item on screen, and b is not asked, since the list that would pass the show on is gone.
TEST_F(MultiFullScreenAdTest, AWaterfallThatGoesDuringAShowStillEndsIt) {
    auto show = multi->Show();
    multi.reset();
    a->FinishShow(AdResult::Failed);
    ASSERT_TRUE(show.IsCompleted());
    EXPECT_EQ(show.Result(), AdResult::Failed);
    EXPECT_FALSE(b->Showing());
}

} // namespace
