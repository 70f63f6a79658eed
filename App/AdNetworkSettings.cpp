// The desktop ad networks' settings from the build settings.
#include "App/AdNetworkSettings.h"

#include "App/SettingNumber.h"
#include "Engine2D/Log.h"

#include <cctype>
#include <utility>

namespace {

// Longer than any load a player would wait for; beyond it a value is surely a slip.
constexpr double LONGEST_LATENCY = 600.0;

// One row of the outcome table, found by its name. The two rates are shares of shows, and what
// they leave over ends in neither way: "mixed" has 0.8 watched and 0.15 closed early, leaving
// 0.05, while "failed" leaves everything.
struct Outcome {
    const char* name;
    float watchedRate;
    float closedEarlyRate;
    bool playerCloses;
};

// "player": the ad stays until the player closes it; the others end by themselves.
constexpr Outcome OUTCOMES[] = {
    {"player", 1.0F, 0.0F, true},  {"watched", 1.0F, 0.0F, false}, {"closed_early", 0.0F, 1.0F, false},
    {"failed", 0.0F, 0.0F, false}, {"mixed", 0.8F, 0.15F, false},
};

} // namespace

// The table holds names whose word breaks plain lower-casing would lose: "UnityAds" must give
// "unity_ads", not "unityads". A network missing from it is only lower-cased, so a new name of two
// words needs a row here to get its underscore.
std::string AdNetworkSettings::SettingName(std::string_view network) {
    static constexpr std::pair<std::string_view, std::string_view> NAMES[] = {{"AdMob", "admob"},
                                                                              {"FacebookAds", "facebook_ads"},
                                                                              {"IronSource", "iron_source"},
                                                                              {"UnityAds", "unity_ads"}};
    for (const auto& [known, name] : NAMES) {
        if (known == network) {
            return std::string(name);
        }
    }
    std::string name;
    for (const char c : network) {
        // std::tolower is undefined for negative values, which a plain char can hold, hence the
        // cast to unsigned char first.
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

Native::SimulatedNetworkSettings AdNetworkSettings::For(const Dominoes::BuildSettings& settings,
                                                        std::string_view network) {
    Native::SimulatedNetworkSettings result;
    // These three values equal the "player" row of OUTCOMES, so an absent or unknown outcome
    // setting leaves a network that behaves as "player". Keep them in step with that row and with
    // the warning in ApplyOutcome.
    result.playerCloses = true;
    result.watchedRate = 1.0F;
    result.closedEarlyRate = 0.0F;
    const std::string prefix = "ads_" + SettingName(network) + "_";
    // An empty result leaves the field as SimulatedNetworkSettings initialises it; the same holds
    // for the latency and the click rate below.
    if (const auto fill = Number(settings, prefix + "fill_rate", 0.0, 1.0)) {
        result.fillRate = static_cast<float>(*fill);
    }
    if (const auto latency = Number(settings, prefix + "load_latency", 0.0, LONGEST_LATENCY)) {
        result.loadLatency = *latency;
    }
    if (const auto click = Number(settings, prefix + "click_rate", 0.0, 1.0)) {
        result.clickRate = static_cast<float>(*click);
    }
    ApplyOutcome(settings, prefix + "outcome", result);
    return result;
}

std::optional<double> AdNetworkSettings::Number(const Dominoes::BuildSettings& settings,
                                                const std::string& name, double low, double high) {
    return SettingNumber(settings, name, low, high);
}

void AdNetworkSettings::ApplyOutcome(const Dominoes::BuildSettings& settings, const std::string& name,
                                     Native::SimulatedNetworkSettings& into) {
    // An absent setting is normal and returns silently; only a value that is present but matches
    // no row reaches the warning.
    if (!settings.Has(name)) {
        return;
    }
    for (const auto& outcome : OUTCOMES) {
        if (settings.Get(name) == outcome.name) {
            into.watchedRate = outcome.watchedRate;
            into.closedEarlyRate = outcome.closedEarlyRate;
            into.playerCloses = outcome.playerCloses;
            return;
        }
    }
    // Nothing in `into` has been written at this point, so the values set by For stand.
    Engine2D::Log::Warning("The " + name +
                           " setting must be player, watched, closed_early, failed or mixed; keeping player");
}
