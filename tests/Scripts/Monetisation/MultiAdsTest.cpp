// The ads front: which callback each result leads to, the events it reports, and a newer request taking
// over the callbacks of a pending one.
#include "support/MatchTable.h"

#include <gtest/gtest.h>

namespace {

using Ovra::AdResult;
using TestSupport::MatchTable;

// The event is the one expected after "ad_start"; the callback is the label its lambda records.
struct RewardedCase {
    AdResult result;
    std::string event;
    std::string callback;
};

class RewardedResultTest : public ::testing::TestWithParam<RewardedCase> {};

TEST_P(RewardedResultTest, RunsExactlyTheMappedCallback) {
    const auto& c = GetParam();
    MatchTable table(Dominoes::Rules::GameMode::Draw);
    // Must be set before the request, because the answer arrives within the ShowRewardedAd call.
    table.adsService->result = c.result;
    std::vector<std::string> called;
    table.adsFront->ShowRewardedAd(
        "dialog_get_money", [&] { called.emplace_back("no-video"); }, [&] { called.emplace_back("reward"); },
        [&] { called.emplace_back("close"); });
    // Comparing the whole list also proves that the other two callbacks stayed silent and that
    // this one ran once.
    EXPECT_EQ(called, std::vector<std::string>{c.callback});
    EXPECT_EQ(table.adEvents, (std::vector<std::string>{"ad_start", c.event}));
}

// Only Completed pays the reward. NotInitialized, NotConfigured, NoInternet and NotLoaded lead to
// "no-video"; Failed, Canceled and Capped just close, as does 42, which is no member of the
// enumeration and is reported as "not_set".
INSTANTIATE_TEST_SUITE_P(
    Results, RewardedResultTest,
    ::testing::Values(RewardedCase{AdResult::Failed, "ad_error", "close"},
                      RewardedCase{AdResult::Canceled, "ad_cancel", "close"},
                      RewardedCase{AdResult::Completed, "ad_done", "reward"},
                      RewardedCase{AdResult::NotInitialized, "ad_not_initialized", "no-video"},
                      RewardedCase{AdResult::NotConfigured, "ad_not_configured", "no-video"},
                      RewardedCase{AdResult::Capped, "ad_capped", "close"},
                      RewardedCase{AdResult::NoInternet, "ad_no_internet", "no-video"},
                      RewardedCase{AdResult::NotLoaded, "ad_not_loaded", "no-video"},
                      RewardedCase{static_cast<AdResult>(42), "not_set", "close"}));

TEST(MultiAdsTest, ANotLoadedInterstitialStillLetsTheGameGoOn) {
    MatchTable table(Dominoes::Rules::GameMode::Draw);
    table.adsService->result = AdResult::NotLoaded;
    int done = 0;
    // An interstitial has a single callback, so a caller waiting to go on would be stuck if a
    // failed show skipped it.
    table.adsFront->ShowInterstitial("scene_game", [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(table.adEvents, (std::vector<std::string>{"ad_start", "ad_not_loaded"}));
}

TEST(MultiAdsTest, ASecondRequestTakesOverThePendingOnesCallbacks) {
    MatchTable table(Dominoes::Rules::GameMode::Draw);
    // Holding the answers keeps the first request open while the second is made.
    table.adsService->holdAnswers = true;
    std::vector<std::string> called;
    table.adsFront->ShowRewardedAd(
        "dialog_shop", [&] { called.emplace_back("first no-video"); },
        [&] { called.emplace_back("first reward"); }, [&] { called.emplace_back("first close"); });
    table.adsFront->ShowRewardedAd(
        "dialog_lucky_draw", [&] { called.emplace_back("second no-video"); },
        [&] { called.emplace_back("second reward"); }, [&] { called.emplace_back("second close"); });
    table.adsService->AnswerPending(AdResult::Completed);
    EXPECT_EQ(called, std::vector<std::string>{"second reward"});
    // The first answer used up the callbacks, so another one finds nothing to run and the list
    // stays as it was.
    table.adsService->AnswerPending(AdResult::Completed);
    EXPECT_EQ(called, std::vector<std::string>{"second reward"}) << "a callback runs once";
}

TEST(MultiAdsTest, TheEndOfAHandWaitsForTheInterstitialAndASecondAfterIt) {
    MatchTable table(Dominoes::Rules::GameMode::Draw);
    table.dialogs.goOn = false;
    table.adsService->holdAnswers = true;
    table.Begin();
    table.Rig({{3, 4}}, {{5, 5}});
    table.PlayHuman({3, 4});
    ASSERT_TRUE(table.RunUntil([&] { return table.adsService->shows == 1; }));
    // Five seconds with the ad unanswered show that the end of the round waits for the answer and
    // not for a timer.
    table.headless.RunFor(5.0);
    EXPECT_EQ(table.dialogs.endRounds, 0);
    // A failed show releases the wait just as a finished one would.
    table.adsService->AnswerPending(AdResult::Failed);
    // The delay counts from the answer: nothing after 0.9 seconds, the end dialog by 0.9 + 0.2 =
    // 1.1.
    table.headless.RunFor(0.9);
    EXPECT_EQ(table.dialogs.endRounds, 0);
    table.headless.RunFor(0.2);
    EXPECT_EQ(table.dialogs.endRounds, 1);
}

} // namespace
