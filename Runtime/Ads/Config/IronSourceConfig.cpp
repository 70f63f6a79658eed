// ironSource's formats.
#include "Runtime/Ads/Config/IronSourceConfig.h"

#include "Runtime/Core/PluginManager.h"

namespace Ovra {

Task<void> IronSourceConfig::Initialize() {
    auto plugin = PluginManager::CreatePlugin<IIronSource>();
    _plugin = plugin;
    co_await plugin->Initialize(_appId);
}

std::shared_ptr<IBannerAd> IronSourceConfig::CreateBanner(const std::string& id) {
    return _plugin ? _plugin->CreateBannerAd(id, IronSourceBannerAdSize::Banner) : nullptr;
}
std::shared_ptr<IBannerAd> IronSourceConfig::CreateRectangle(const std::string& id) {
    return _plugin ? _plugin->CreateBannerAd(id, IronSourceBannerAdSize::Rectangle) : nullptr;
}
std::shared_ptr<IFullScreenAd> IronSourceConfig::CreateInterstitial(const std::string& id) {
    return _plugin ? _plugin->CreateInterstitialAd(id) : nullptr;
}
std::shared_ptr<IFullScreenAd> IronSourceConfig::CreateRewarded(const std::string& id) {
    return _plugin ? _plugin->CreateRewardedAd(id) : nullptr;
}

} // namespace Ovra
