// The simulated ad networks' build settings: how long a shown ad runs, and a value out of range kept at
// the default.
#include "App/AdNetworkSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(AdNetworkSettingsTest, AShowRunsForItsSettingWithinItsRange) {
    const double standard = Native::SimulatedNetworkSettings{}.showSeconds;
    struct Case {
        const char* value;
        double seconds;
    };
    const Case cases[] = {
        {"0.05", 0.05}, {"12", 12.0}, {"0", standard}, {"-1", standard}, {"soon", standard}};
    for (const auto& c : cases) {
        const auto settings = AdNetworkSettings::For(
            Dominoes::BuildSettings::FromJson({{"ads_unity_ads_show_seconds", c.value}}), "UnityAds");
        EXPECT_DOUBLE_EQ(settings.showSeconds, c.seconds) << c.value;
    }
    // Each network reads its own.
    EXPECT_DOUBLE_EQ(AdNetworkSettings::For(
                         Dominoes::BuildSettings::FromJson({{"ads_unity_ads_show_seconds", "0.05"}}), "AdMob")
                         .showSeconds,
                     standard);
}

} // namespace
