// Network and format ids.
#include "Runtime/Ads/Config/AdsConfigUtils.h"

#include "Runtime/Ads/Config/ConfigNode.h"

#include <array>
#include <string_view>
#include <utility>

namespace Ovra {

namespace {

// Translates between the document's ids and the enums through two constant tables, with one lookup
// shared by networks and formats. A JSON null or an unlisted string yields the fallback, while a
// number, object or other type throws. Matching is exact and case-sensitive: "rect" gives
// Rectangle, but "Rect" gives the null format.
template <class Enum, std::size_t N>
Enum Lookup(const nlohmann::json& value, const std::array<std::pair<std::string_view, Enum>, N>& table,
            Enum fallback, std::string_view key) {
    if (value.is_null()) {
        return fallback;
    }
    if (!value.is_string()) {
        // Does not return, so the string reference below is taken only from a string.
        Internal::ConfigNode::WrongType(key, "a string");
    }
    const auto& id = value.get_ref<const std::string&>();
    for (const auto& [name, member] : table) {
        if (id == name) {
            return member;
        }
    }
    return fallback;
}

// The size is written out, so a new entry must raise it too.
constexpr std::array<std::pair<std::string_view, AdNetwork>, 4> NETWORKS{{
    {"ad_mob", AdNetwork::AdMob},
    {"facebook_ads", AdNetwork::FacebookAds},
    {"iron_source", AdNetwork::IronSource},
    {"unity_ads", AdNetwork::UnityAds},
}};

constexpr std::array<std::pair<std::string_view, AdFormat>, 6> FORMATS{{
    {"banner", AdFormat::Banner},
    {"rect", AdFormat::Rectangle},
    {"app_open", AdFormat::AppOpen},
    {"interstitial", AdFormat::Interstitial},
    {"rewarded_interstitial", AdFormat::RewardedInterstitial},
    {"rewarded", AdFormat::Rewarded},
}};

} // namespace

AdNetwork AdsConfigUtils::ParseNetwork(const nlohmann::json& value) {
    return Lookup(value, NETWORKS, AdNetwork::Null, "network");
}

AdFormat AdsConfigUtils::ParseFormat(const nlohmann::json& value) {
    return Lookup(value, FORMATS, AdFormat::Null, "format");
}

// The view points at a string literal and stays valid for the whole run.
std::string_view AdsConfigUtils::NetworkId(AdNetwork network) {
    for (const auto& [name, member] : NETWORKS) {
        if (member == network) {
            return name;
        }
    }
    // Not in the table, so ParseNetwork reads it back as the null network.
    return "null";
}

} // namespace Ovra
