// Unity Ads' formats and its start-up race.
#include "Runtime/Ads/Config/UnityAdsConfig.h"

#include "Runtime/Core/PluginManager.h"
#include "Runtime/Core/TaskCombinators.h"

namespace Ovra {

namespace {

Task<void> Finished(Task<bool> task) {
    co_await task;
}

} // namespace

Task<void> UnityAdsConfig::Initialize() {
    auto plugin = PluginManager::CreatePlugin<IUnityAds>();
    _plugin = plugin;
    const std::vector<Task<void>> race{Delay(static_cast<double>(_timeOut)),
                                       Finished(plugin->Initialize(_appId, false))};
    co_await WhenAny(race);
}

std::shared_ptr<IBannerAd> UnityAdsConfig::CreateBanner(const std::string& id) {
    return _plugin ? _plugin->CreateBannerAd(id, UnityBannerAdSize::Normal) : nullptr;
}
std::shared_ptr<IFullScreenAd> UnityAdsConfig::CreateInterstitial(const std::string& id) {
    return _plugin ? _plugin->CreateInterstitialAd(id) : nullptr;
}
std::shared_ptr<IFullScreenAd> UnityAdsConfig::CreateRewarded(const std::string& id) {
    return _plugin ? _plugin->CreateRewardedAd(id) : nullptr;
}

} // namespace Ovra
