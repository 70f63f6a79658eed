// Null ads: a second's wait, draws from the seeded source, geometry kept, nothing dispatched.
#include "Engine2D/Random.h"
#include "Runtime/Ads/Objects/NullBannerAd.h"
#include "Runtime/Ads/Objects/NullFullScreenAd.h"
#include "support/FakeAds.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using Ovra::AdResult;

class NullAdTest : public ::testing::Test {
protected:
    void SetUp() override { Engine2D::Random::Shared().Seed(42); }
    AdsTest::AdHost host;
};

TEST_F(NullAdTest, ALoadAnswersAfterASecondAsTheSeededDrawSays) {
    Ovra::NullAd<> ad;
    AdsTest::HeardEvents heard;
    ad.AddObserver(heard.Observer());
    std::vector<bool> results;
    // Each load is still open at 0.999 s and done at 1 s.
    for (int i = 0; i < 40; ++i) {
        auto load = ad.Load();
        host.Run(0.999);
        EXPECT_FALSE(load.IsCompleted());
        host.Run(0.001);
        results.push_back(load.Result());
    }
    Engine2D::Random::Shared().Seed(42);
    // One draw from {0, 1} belongs to each load, and 0 means success. An extra draw anywhere would
    // shift the replay and break the match.
    for (const bool result : results) {
        EXPECT_EQ(result, Engine2D::Random::Shared().Range(0, 2) == 0);
    }
    EXPECT_EQ(std::set<bool>(results.begin(), results.end()).size(), 2u);
    // Even after successful answers the ad does not count as loaded, and observers hear nothing.
    EXPECT_FALSE(ad.IsLoaded());
    EXPECT_TRUE(heard.events.empty());
}

TEST_F(NullAdTest, AShowYieldsTheResultOfItsDrawAndTheFifthDrawIsCanceled) {
    // Indexed by the draw, 0 to 7. Entry 5 is Canceled where the enum has Capped, so Canceled
    // comes up for both 1 and 5 and just seven different results can appear.
    const std::vector<AdResult> byDraw = {
        AdResult::Failed,        AdResult::Canceled, AdResult::Completed,  AdResult::NotInitialized,
        AdResult::NotConfigured, AdResult::Canceled, AdResult::NoInternet, AdResult::NotLoaded};
    Ovra::NullFullScreenAd ad;
    std::vector<AdResult> results;
    for (int i = 0; i < 60; ++i) {
        auto show = ad.Show();
        host.Run(1.0);
        results.push_back(show.Result());
    }
    Engine2D::Random::Shared().Seed(42);
    std::set<AdResult> seen;
    for (const AdResult result : results) {
        EXPECT_EQ(result, byDraw[static_cast<std::size_t>(Engine2D::Random::Shared().Range(0, 8))]);
        seen.insert(result);
    }
    EXPECT_EQ(seen.count(AdResult::Capped), 0u);
    EXPECT_EQ(seen.size(), 7u);
}

TEST_F(NullAdTest, TheNullBannerKeepsItsGeometryLikeANativeOne) {
    Ovra::NullBannerAd banner;
    banner.SetSize({100.0f, 50.0f}); // from (0, 0) with anchor (0, 0): the corner stays
    // Position gives the corner, not the anchor point. The anchor point stays at (0, 0), so the
    // corner moves by anchor times size: (-0.5 * 100, -1 * 50) = (-50, -50).
    banner.SetAnchor({0.5f, 1.0f});
    EXPECT_EQ(banner.Position(), (AdsTest::Pair{-50.0f, -50.0f}));
    banner.SetPosition({200.0f, 300.0f});
    EXPECT_EQ(banner.Position(), (AdsTest::Pair{150.0f, 250.0f}));
    // The anchor point (200, 300) is kept while the size doubles, so the corner becomes (200 -
    // 100, 300 - 100) = (100, 200).
    banner.SetSize({200.0f, 100.0f});
    EXPECT_EQ(banner.Position(), (AdsTest::Pair{100.0f, 200.0f})) << "the bottom centre stays";
    banner.SetIsVisible(true);
    EXPECT_TRUE(banner.IsVisible());
    EXPECT_EQ(banner.Size(), (AdsTest::Pair{200.0f, 100.0f}));
}

// Both tasks are open when the ad is destroyed, and callers waiting on them must still get an
// answer after the usual second.
TEST_F(NullAdTest, ANullAdThatGoesWhileLoadingStillAnswers) {
    auto ad = std::make_unique<Ovra::NullFullScreenAd>();
    auto load = ad->Load();
    auto show = ad->Show();
    ad.reset();
    host.Run(1.0);
    EXPECT_TRUE(load.IsCompleted() && show.IsCompleted());
}

} // namespace
