// What the pacing keys of an ads configuration do to the ads built from it, end to end from the document:
// the retry delays "reload_params" gives, the display limit "interval" gives, and a zero "load_interval".
#include "Runtime/Ads/DefaultAdsManager.h"
#include "support/AdNetworksHost.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace {

using Ovra::AdResult;

// The gap check below subtracts this latency from the measured time between loads, so the
// simulated network and the arithmetic have to share one value.
constexpr double LOAD_LATENCY = 0.01;

Native::SimulatedNetworkSettings Settings(float fillRate) {
    return OvraTest::Predictable(fillRate, LOAD_LATENCY, 0.3);
}

// `keys` is pasted verbatim after the instance, inside the ad object, so it has to be empty or
// begin with a comma, as in ,"interval":5.
std::string Document(const std::string& format, const std::string& keys) {
    return R"({"networks":[{"network":"ad_mob"}],"ads":[{"format":")" + format +
           R"(","instance":{"network":"ad_mob","id":"x"})" + keys + "}]}";
}

class ConfigBehaviourTest : public ::testing::Test {
protected:
    // Replaces the manager of an earlier call, so a reference from that call dangles. A start that
    // is not over within 5 seconds is recorded as a failure, but the test goes on.
    Ovra::DefaultAdsManager& Started(const std::string& document) {
        manager = std::make_unique<Ovra::DefaultAdsManager>(document);
        auto started = manager->Initialize();
        EXPECT_TRUE(world.RunUntil([&] { return started.IsCompleted(); }, 5.0));
        return *manager;
    }
    std::size_t Loads(const std::string& tag) const {
        return world.host.native.Recorder()->Count("call", tag);
    }
    // An empty optional means the show did not end within 5 seconds. It compares unequal to every
    // AdResult, so the caller's check fails instead of reading an unfinished result.
    std::optional<AdResult> ShowAndWait(const std::shared_ptr<Ovra::IFullScreenAd>& ad) {
        auto show = ad->Show();
        if (!world.RunUntil([&] { return show.IsCompleted(); }, 5.0)) {
            return std::nullopt;
        }
        return show.Result();
    }

    // Members are destroyed in reverse order, so the manager goes before the world it runs on.
    OvraTest::AdNetworksHost world{Settings(1.0F)};
    std::unique_ptr<Ovra::DefaultAdsManager> manager;
};

// [first delay, multiplier, limit]: a document read in another order gives other gaps.
TEST_F(ConfigBehaviourTest, ReloadParamsGiveTheFirstDelayThenGrowByTheMultiplierUpToTheLimit) {
    // Has to come before the manager starts, because the first load begins without a call to Load.
    world.networks->SetSettings(Settings(0.0F));
    Started(Document("interstitial", R"(,"reload_params":[1,3,10])"));
    const std::string tag = "AdMobInterstitialAd_load_x";
    std::vector<double> starts;
    std::size_t seen = 0;
    world.RunUntil(
        [&] {
            // A rise in the count marks a new load; the step of 0.001 keeps the noted time close
            // to the real start.
            if (Loads(tag) > seen) {
                seen = Loads(tag);
                starts.push_back(world.host.clock.Now());
            }
            return starts.size() == 5;
        },
        60.0, 0.001);
    ASSERT_EQ(starts.size(), 5U);
    std::vector<double> gaps;
    for (std::size_t i = 1; i < starts.size(); ++i) {
        // The time between two starts is the failed load's latency plus the retry delay. Rounding
        // to hundredths removes the error of the polling step.
        gaps.push_back(std::round((starts[i] - starts[i - 1] - LOAD_LATENCY) * 100.0) / 100.0);
    }
    // Five starts give four gaps: 1, then 1 * 3 = 3, 3 * 3 = 9, and 9 * 3 = 27 cut to the limit of
    // 10.
    EXPECT_EQ(gaps, (std::vector<double>{1.0, 3.0, 9.0, 10.0}));
}

struct DisplayLimitCase {
    const char* format;
    bool limited;
};

class DisplayLimitTest : public ConfigBehaviourTest,
                         public ::testing::WithParamInterface<DisplayLimitCase> {};

TEST_P(DisplayLimitTest, ACompletedShowCapsTheFormatForItsIntervalWhereTheFormatReadsOne) {
    const auto& c = GetParam();
    auto& ads = Started(Document(c.format, R"(,"interval":5)"));
    const auto format = std::string(c.format);
    const auto ad = format == "interstitial" ? ads.InterstitialAd()
                    : format == "app_open"   ? ads.AppOpenAd()
                                             : ads.RewardedAd();
    ASSERT_TRUE(world.RunUntil([&] { return ad->IsLoaded(); }, 5.0));
    const double shownAt = world.host.clock.Now();
    ASSERT_EQ(ShowAndWait(ad), AdResult::Completed);
    ASSERT_TRUE(world.RunUntil([&] { return ad->IsLoaded(); }, 5.0)) << "reloaded after the show";
    // The predicate stays false, so this just lets one second pass, well inside the interval of 5.
    world.RunUntil([] { return false; }, 1.0);
    EXPECT_EQ(ShowAndWait(ad), c.limited ? AdResult::Capped : AdResult::Completed);
    if (c.limited) {
        // Counted from before the first show, so the second already spent is part of the wait; the
        // extra 0.5 is a margin past the interval.
        world.RunUntil([&] { return world.host.clock.Now() > shownAt + 5.5; }, 10.0);
        ASSERT_TRUE(world.RunUntil([&] { return ad->IsLoaded(); }, 5.0));
        EXPECT_EQ(ShowAndWait(ad), AdResult::Completed) << "free again once the interval is over";
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, DisplayLimitTest,
                         ::testing::Values(DisplayLimitCase{"interstitial", true},
                                           DisplayLimitCase{"app_open", true},
                                           DisplayLimitCase{"rewarded", false}),
                         [](const auto& info) { return std::string(info.param.format); });

// A refused load would count as a failure and start the retry loop.
TEST_F(ConfigBehaviourTest, AZeroLoadIntervalLetsASecondLoadThroughInTheSameFrame) {
    auto& ads = Started(Document("interstitial", R"(,"load_interval":0,"reload_params":[1,2,8])"));
    const auto ad = ads.InterstitialAd();
    ASSERT_TRUE(world.RunUntil([&] { return ad->IsLoaded(); }, 5.0));
    auto first = ad->Load();
    auto second = ad->Load();
    // No time is run between the two calls and this check, so both results have to be ready when
    // Load returns.
    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
    EXPECT_TRUE(first.Result());
    EXPECT_TRUE(second.Result()) << "no capper holds the second one back";
}

} // namespace
