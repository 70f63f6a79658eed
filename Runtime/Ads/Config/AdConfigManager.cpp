// Ad configs in order.
#include "Runtime/Ads/Config/AdConfigManager.h"

#include "Runtime/Ads/Config/AdsConfigUtils.h"
#include "Runtime/Ads/Config/BannerAdConfig.h"
#include "Runtime/Ads/Config/FullScreenAdConfig.h"
#include "Runtime/Ads/Config/NullAdConfig.h"

namespace Ovra {

// Turns the "ads" array into a list of per-format configs, then answers requests by scanning that
// list from the front. Parsing reads every entry, so a malformed one throws even if its format is
// never asked for. The network manager is held only to be handed to the chosen config when an ad
// is built.
std::shared_ptr<AdConfigManager> AdConfigManager::Parse(std::shared_ptr<INetworkConfigManager> manager,
                                                        const nlohmann::json* ads) {
    // The constructor is private, so std::make_shared could not call it.
    auto configs = std::shared_ptr<AdConfigManager>(new AdConfigManager(std::move(manager)));
    if (ads) {
        for (const auto& node : *ads) {
            configs->_ads.push_back(ParseAd(node));
        }
    }
    return configs;
}

std::shared_ptr<IAdConfig> AdConfigManager::ParseAd(const nlohmann::json& value) {
    const Internal::ConfigNode node(value, "an ad");
    switch (AdsConfigUtils::ParseFormat(node.Required("format"))) {
    case AdFormat::Banner:
        return std::make_shared<BannerConfig>(node);
    case AdFormat::Rectangle:
        return std::make_shared<RectangleConfig>(node);
    case AdFormat::AppOpen:
        return std::make_shared<AppOpenConfig>(node);
    case AdFormat::Interstitial:
        return std::make_shared<InterstitialConfig>(node);
    case AdFormat::RewardedInterstitial:
        return std::make_shared<RewardedInterstitialConfig>(node);
    case AdFormat::Rewarded:
        return std::make_shared<RewardedConfig>(node);
    case AdFormat::Null:
        // A null or unknown format id ends here, and the entry's other keys are not read.
        break;
    }
    return std::make_shared<NullAdConfig>();
}

std::shared_ptr<IAd> AdConfigManager::CreateAd(AdFormat format) {
    // With two "banner" entries, the second is parsed but never reached.
    for (const auto& config : _ads) {
        if (config->Format() == format) {
            return config->CreateAd(*_manager);
        }
    }
    return std::make_shared<NullAd<>>();
}

} // namespace Ovra
