// The guard: remembered loads, one show per load, no overlapping calls, events passed on.
#include "Runtime/Ads/Objects/GuardedBannerAd.h"
#include "Runtime/Ads/Objects/GuardedFullScreenAd.h"
#include "support/FakeAds.h"

#include <gtest/gtest.h>

namespace {

using Ovra::AdResult;

// Checks the guard that stands between callers and an inner ad and decides from its own state
// whether a call may pass. A successful load is remembered and used up by one show; calls that
// overlap a load or a show are answered at once without reaching the inner ad. The call counts of
// the fake inner ad prove what was held back. Banners differ in that a load, once made, is not
// used up.
class GuardedAdTest : public ::testing::Test {
protected:
    AdsTest::AdHost host;
    std::shared_ptr<AdsTest::FakeFullScreenAd> inner = std::make_shared<AdsTest::FakeFullScreenAd>();
    std::shared_ptr<Ovra::GuardedFullScreenAd> guarded = std::make_shared<Ovra::GuardedFullScreenAd>(inner);
};

TEST_F(GuardedAdTest, AShownAdIsNotLoadedAndASecondShowFailsWithoutAskingTheInnerAd) {
    auto load = guarded->Load();
    inner->FinishLoad(true);
    ASSERT_TRUE(load.Result());
    EXPECT_TRUE(guarded->Load().Result()) << "loaded: true at once";
    EXPECT_EQ(inner->Count("Load"), 1u);

    auto show = guarded->Show();
    EXPECT_FALSE(guarded->IsLoaded());
    auto overlapping = guarded->Show();
    EXPECT_EQ(overlapping.Result(), AdResult::Failed);
    // Refused with false rather than queued; the load count of 1 at the end shows that the inner
    // ad never heard of it.
    EXPECT_FALSE(guarded->Load().Result()) << "no load while displaying";
    inner->FinishShow(AdResult::Completed);
    EXPECT_EQ(show.Result(), AdResult::Completed);
    // The load was spent by the first show, so a new one is needed even though that show has
    // ended.
    EXPECT_EQ(guarded->Show().Result(), AdResult::Failed);
    EXPECT_EQ(inner->Count("Show"), 1u);
    EXPECT_EQ(inner->Count("Load"), 1u);
}

// The second load does not join the first: it gets false at once while the first is still open and
// keeps its own result.
TEST_F(GuardedAdTest, ALoadWhileLoadingYieldsFalseAndAShowWhileLoadingFails) {
    auto first = guarded->Load();
    auto second = guarded->Load();
    EXPECT_FALSE(second.Result());
    EXPECT_EQ(guarded->Show().Result(), AdResult::Failed);
    inner->FinishLoad(false);
    EXPECT_FALSE(first.Result());
    EXPECT_FALSE(guarded->IsLoading());
    auto third = guarded->Load();
    EXPECT_EQ(inner->Count("Load"), 2u) << "a failed load lets the next one through";
    inner->FinishLoad(true);
    EXPECT_TRUE(third.Result());
}

// A successful load arrives as two events, OnLoaded first and then OnLoadResult with its details.
TEST_F(GuardedAdTest, EveryInnerEventReachesTheGuardsObservers) {
    AdsTest::HeardEvents heard;
    guarded->AddObserver(heard.Observer());
    auto load = guarded->Load();
    inner->FinishLoad(true);
    inner->Click();
    EXPECT_EQ(heard.events, (std::vector<std::string>{"OnLoaded", "OnLoadResult fake true 0 ", "OnClicked"}));
}

// The caller's task outlives the guard, so the pending load must neither depend on the guard nor
// write to it when the inner ad answers.
TEST_F(GuardedAdTest, AGuardThatGoesWhileLoadingLeavesNothingBehind) {
    auto load = guarded->Load();
    guarded.reset();
    inner->FinishLoad(true);
    EXPECT_TRUE(load.Result());
}

TEST(GuardedBannerAdTest, ALoadedBannerStaysLoadedAndItsGeometryPassesThrough) {
    AdsTest::AdHost host;
    auto inner = std::make_shared<AdsTest::FakeBannerAd>();
    Ovra::GuardedBannerAd guarded(inner);
    auto load = guarded.Load();
    inner->FinishLoad(true);
    // The inner banner now denies being loaded, but the guard answers from its own memory.
    inner->loaded = false;
    EXPECT_TRUE(guarded.IsLoaded());
    guarded.SetIsVisible(true);
    guarded.SetAnchor({1.0f, 0.0f});
    guarded.SetPosition({5.0f, 6.0f});
    guarded.SetSize({7.0f, 8.0f});
    EXPECT_EQ(guarded.Size(), (AdsTest::Pair{7.0f, 8.0f}));
    EXPECT_EQ(inner->calls,
              (std::vector<std::string>{"Load", "Visible true", "Anchor 1,0", "Position 5,6", "Size 7,8"}));
}

} // namespace
