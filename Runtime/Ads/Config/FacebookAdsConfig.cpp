// Facebook Audience Network's formats.
#include "Runtime/Ads/Config/FacebookAdsConfig.h"

#include "Runtime/Core/PluginManager.h"

namespace Ovra {

Task<void> FacebookAdsConfig::Initialize() {
    auto plugin = PluginManager::CreatePlugin<IFacebookAds>();
    _plugin = plugin;
    co_await plugin->Initialize();
}

std::shared_ptr<IBannerAd> FacebookAdsConfig::CreateBanner(const std::string& id) {
    return _plugin ? _plugin->CreateBannerAd(id, FacebookBannerAdSize::BannerHeight50) : nullptr;
}
std::shared_ptr<IBannerAd> FacebookAdsConfig::CreateRectangle(const std::string& id) {
    return _plugin ? _plugin->CreateBannerAd(id, FacebookBannerAdSize::RectangleHeight250) : nullptr;
}
std::shared_ptr<IFullScreenAd> FacebookAdsConfig::CreateInterstitial(const std::string& id) {
    return _plugin ? _plugin->CreateInterstitialAd(id) : nullptr;
}
std::shared_ptr<IFullScreenAd> FacebookAdsConfig::CreateRewarded(const std::string& id) {
    return _plugin ? _plugin->CreateRewardedAd(id) : nullptr;
}

} // namespace Ovra
