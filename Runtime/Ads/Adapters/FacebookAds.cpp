// Facebook Audience Network over the bridge.
#include "Runtime/Ads/Adapters/FacebookAds.h"

#include "Runtime/Ads/Objects/NullBannerAd.h"
#include "Runtime/Ads/Objects/NullFullScreenAd.h"
#include "Runtime/Core/PluginManager.h"

namespace Ovra {

using Internal::AdapterCore;

// This adapter writes no constructor line.
FacebookAds::FacebookAds(std::shared_ptr<IMessageBridge> bridge, std::shared_ptr<ILogger> logger,
                         std::function<void()> destroyer)
    : _destroyer(std::move(destroyer)),
      _core(AdapterCore::Create(std::move(bridge), std::move(logger), "FacebookAds", "FacebookAdsBridge",
                                "facebook_ads")) {}

std::shared_ptr<IBannerAd> FacebookAds::CreateBannerAd(const std::string& adId, FacebookBannerAdSize adSize) {
    return _core->CreateBannerAd(adId, static_cast<std::int32_t>(adSize), ToString(adSize),
                                 "FacebookBannerAd");
}

std::shared_ptr<IFullScreenAd> FacebookAds::CreateInterstitialAd(const std::string& adId) {
    return CreateFullScreenAd(adId, "FacebookAdsBridgeCreateInterstitialAd", "FacebookInterstitialAd",
                              &AdapterCore::AlwaysCompleted);
}

std::shared_ptr<IFullScreenAd> FacebookAds::CreateRewardedAd(const std::string& adId) {
    return CreateFullScreenAd(adId, "FacebookAdsBridgeCreateRewardedAd", "FacebookRewardedAd",
                              &AdapterCore::CompletedWhenRewarded);
}

std::shared_ptr<IFullScreenAd>
FacebookAds::CreateFullScreenAd(const std::string& adId, const std::string& createTag,
                                const std::string& prefix,
                                std::function<AdResult(const std::string&)> parser) {
    return _core->CreateFullScreenAd(adId, createTag, [&](std::function<void()> destroyer) {
        return _core->MakeFullScreenAd(prefix, adId, parser, std::move(destroyer));
    });
}

void FacebookAds::RegisterFactories() {
    PluginManager::SetFactories<IFacebookAds>(
        [](auto bridge, auto logger, auto destroyer) {
            return std::make_shared<FacebookAds>(std::move(bridge), std::move(logger), std::move(destroyer));
        },
        [](auto, auto, auto) { return std::make_shared<FacebookAdsImplEditor>(); });
}

std::shared_ptr<IBannerAd> FacebookAdsImplEditor::CreateBannerAd(const std::string&, FacebookBannerAdSize) {
    return std::make_shared<NullBannerAd>();
}
std::shared_ptr<IFullScreenAd> FacebookAdsImplEditor::CreateInterstitialAd(const std::string&) {
    return std::make_shared<NullFullScreenAd>();
}
std::shared_ptr<IFullScreenAd> FacebookAdsImplEditor::CreateRewardedAd(const std::string&) {
    return std::make_shared<NullFullScreenAd>();
}

} // namespace Ovra
