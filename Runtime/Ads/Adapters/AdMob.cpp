// AdMob over the bridge.
#include "Runtime/Ads/Adapters/AdMob.h"

#include "Runtime/Ads/Objects/NullBannerAd.h"
#include "Runtime/Ads/Objects/NullFullScreenAd.h"
#include "Runtime/Core/PluginManager.h"

namespace Ovra {

using Internal::AdapterCore;

AdMob::AdMob(std::shared_ptr<IMessageBridge> bridge, std::shared_ptr<ILogger> logger,
             std::function<void()> destroyer)
    : _destroyer(std::move(destroyer)),
      _core(AdapterCore::Create(std::move(bridge), std::move(logger), "AdMob", "AdMobBridge", "ad_mob")) {
    _core->Log("constructor");
}

std::shared_ptr<IBannerAd> AdMob::CreateBannerAd(const std::string& adId, AdMobBannerAdSize adSize) {
    return _core->CreateBannerAd(adId, static_cast<std::int32_t>(adSize), ToString(adSize), "AdMobBannerAd");
}

std::shared_ptr<IFullScreenAd> AdMob::CreateAppOpenAd(const std::string& adId) {
    return CreateFullScreenAd(adId, "AdMobBridgeCreateAppOpenAd", "AdMobAppOpenAd",
                              &AdapterCore::AlwaysCompleted);
}

std::shared_ptr<IFullScreenAd> AdMob::CreateInterstitialAd(const std::string& adId) {
    return CreateFullScreenAd(adId, "AdMobBridgeCreateInterstitialAd", "AdMobInterstitialAd",
                              &AdapterCore::AlwaysCompleted);
}

std::shared_ptr<IFullScreenAd> AdMob::CreateRewardedInterstitialAd(const std::string& adId) {
    return CreateFullScreenAd(adId, "AdMobBridgeCreateRewardedInterstitialAd", "AdMobRewardedInterstitialAd",
                              &AdapterCore::CompletedWhenRewarded);
}

std::shared_ptr<IFullScreenAd> AdMob::CreateRewardedAd(const std::string& adId) {
    return CreateFullScreenAd(adId, "AdMobBridgeCreateRewardedAd", "AdMobRewardedAd",
                              &AdapterCore::CompletedWhenRewarded);
}

std::shared_ptr<IFullScreenAd> AdMob::CreateFullScreenAd(const std::string& adId,
                                                         const std::string& createTag,
                                                         const std::string& prefix,
                                                         std::function<AdResult(const std::string&)> parser) {
    return _core->CreateFullScreenAd(adId, createTag, [&](std::function<void()> destroyer) {
        return _core->MakeFullScreenAd(prefix, adId, parser, std::move(destroyer));
    });
}

void AdMob::RegisterFactories() {
    PluginManager::SetFactories<IAdMob>(
        [](auto bridge, auto logger, auto destroyer) {
            return std::make_shared<AdMob>(std::move(bridge), std::move(logger), std::move(destroyer));
        },
        [](auto, auto, auto) { return std::make_shared<AdMobImplEditor>(); });
}

std::shared_ptr<IBannerAd> AdMobImplEditor::CreateBannerAd(const std::string&, AdMobBannerAdSize) {
    return std::make_shared<NullBannerAd>();
}
std::shared_ptr<IFullScreenAd> AdMobImplEditor::CreateAppOpenAd(const std::string&) {
    return std::make_shared<NullFullScreenAd>();
}
std::shared_ptr<IFullScreenAd> AdMobImplEditor::CreateInterstitialAd(const std::string&) {
    return std::make_shared<NullFullScreenAd>();
}
std::shared_ptr<IFullScreenAd> AdMobImplEditor::CreateRewardedInterstitialAd(const std::string&) {
    return std::make_shared<NullFullScreenAd>();
}
std::shared_ptr<IFullScreenAd> AdMobImplEditor::CreateRewardedAd(const std::string&) {
    return std::make_shared<NullFullScreenAd>();
}

} // namespace Ovra
