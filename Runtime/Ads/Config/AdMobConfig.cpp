// AdMob's formats.
#include "Runtime/Ads/Config/AdMobConfig.h"

#include "Runtime/Core/PluginManager.h"

namespace Ovra {

Task<void> AdMobConfig::Initialize() {
    auto plugin = PluginManager::CreatePlugin<IAdMob>();
    _plugin = plugin;
    co_await plugin->Initialize();
}

// Before initialisation there is no adapter to ask: no ad.
std::shared_ptr<IBannerAd> AdMobConfig::CreateBanner(const std::string& id) {
    return _plugin ? _plugin->CreateBannerAd(id, AdMobBannerAdSize::Normal) : nullptr;
}
std::shared_ptr<IBannerAd> AdMobConfig::CreateRectangle(const std::string& id) {
    return _plugin ? _plugin->CreateBannerAd(id, AdMobBannerAdSize::MediumRectangle) : nullptr;
}
std::shared_ptr<IFullScreenAd> AdMobConfig::CreateAppOpen(const std::string& id) {
    return _plugin ? _plugin->CreateAppOpenAd(id) : nullptr;
}
std::shared_ptr<IFullScreenAd> AdMobConfig::CreateInterstitial(const std::string& id) {
    return _plugin ? _plugin->CreateInterstitialAd(id) : nullptr;
}
std::shared_ptr<IFullScreenAd> AdMobConfig::CreateRewardedInterstitial(const std::string& id) {
    return _plugin ? _plugin->CreateRewardedInterstitialAd(id) : nullptr;
}
std::shared_ptr<IFullScreenAd> AdMobConfig::CreateRewarded(const std::string& id) {
    return _plugin ? _plugin->CreateRewardedAd(id) : nullptr;
}

} // namespace Ovra
