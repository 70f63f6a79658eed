// Network configs in order.
#include "Runtime/Ads/Config/NetworkConfigManager.h"

#include "Runtime/Ads/Config/AdMobConfig.h"
#include "Runtime/Ads/Config/AdsConfigUtils.h"
#include "Runtime/Ads/Config/ConfigNode.h"
#include "Runtime/Ads/Config/FacebookAdsConfig.h"
#include "Runtime/Ads/Config/IronSourceConfig.h"
#include "Runtime/Ads/Config/NullNetworkConfig.h"
#include "Runtime/Ads/Config/UnityAdsConfig.h"
#include "Runtime/Ads/Objects/NullAd.h"

namespace Ovra {

// Turns the configured network list into config objects, starts them in turn and routes each ad
// request to the entry for its network. Parse builds the list in document order, and Initialize
// and CreateAd both walk it in that order. A null pointer gives an empty manager, which starts
// nothing and answers every request with a null ad.
std::shared_ptr<NetworkConfigManager> NetworkConfigManager::Parse(const nlohmann::json* networks) {
    auto manager = std::make_shared<NetworkConfigManager>();
    if (networks) {
        for (const auto& node : *networks) {
            manager->_networks.push_back(ParseNetwork(node));
        }
    }
    return manager;
}

std::shared_ptr<INetworkConfig> NetworkConfigManager::ParseNetwork(const nlohmann::json& value) {
    const Internal::ConfigNode node(value, "a network");
    switch (AdsConfigUtils::ParseNetwork(node.Required("network"))) {
    case AdNetwork::AdMob:
        return std::make_shared<AdMobConfig>();
    case AdNetwork::FacebookAds:
        return std::make_shared<FacebookAdsConfig>();
    case AdNetwork::IronSource:
        return std::make_shared<IronSourceConfig>(node.RequiredString("app_id"));
    case AdNetwork::UnityAds:
        return std::make_shared<UnityAdsConfig>(node.RequiredString("app_id"),
                                                node.Int("time_out", UnityAdsConfig::DEFAULT_TIME_OUT));
    case AdNetwork::Null:
        break;
    }
    // An id that maps to Null still takes a place in the list; its Initialize completes at once.
    return std::make_shared<NullNetworkConfig>();
}

Task<void> NetworkConfigManager::Initialize() {
    // A copy: the list must not change under the loop while a network starts.
    const auto networks = _networks;
    for (const auto& network : networks) {
        co_await network->Initialize();
    }
}

std::shared_ptr<IAd> NetworkConfigManager::CreateAd(AdNetwork network, AdFormat format,
                                                    const std::string& id) {
    // When a network is listed twice, Initialize starts both entries, but ads come only from the
    // earlier one.
    for (const auto& config : _networks) {
        if (config->Network() == network) {
            return config->CreateAd(format, id);
        }
    }
    // This plain null ad is of neither the banner nor the full-screen kind, so the cast in
    // SingleInstanceConfig fails and it substitutes a null ad of the right kind.
    return std::make_shared<NullAd<>>();
}

} // namespace Ovra
