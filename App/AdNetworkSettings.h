// How each simulated ad network of the desktop behaves in this run (fill, load latency, how shows end,
// taps), read from the build settings "ads_<network>_fill_rate", "_load_latency", "_outcome" and
// "_click_rate".
#pragma once

#include "Data/BuildSettings.h"
#include "Native/Ads/SimulatedNetworkSettings.h"

#include <optional>
#include <string>
#include <string_view>

class AdNetworkSettings {
public:
    // The setting's name part for a network: "AdMob" -> "admob", "FacebookAds" -> "facebook_ads", ...
    static std::string SettingName(std::string_view network);
    // The network's settings: defaults for a player at the window, changed by each setting present. A value
    // that does not read (not a number, out of range, an unknown outcome) is logged by name and skipped.
    static Native::SimulatedNetworkSettings For(const Dominoes::BuildSettings& settings,
                                                std::string_view network);

private:
    static std::optional<double> Number(const Dominoes::BuildSettings& settings, const std::string& name,
                                        double low, double high);
    static void ApplyOutcome(const Dominoes::BuildSettings& settings, const std::string& name,
                             Native::SimulatedNetworkSettings& into);
};
