// The AdMob adapter: AdMob's banners and full-screen ads over the message bridge.
#pragma once

#include "Runtime/Ads/Adapters/BridgeAdapter.h"
#include "Runtime/Ads/Adapters/IAdMob.h"

namespace Ovra {

class AdMob final : public Internal::BridgeAdapter<IAdMob, AdMobBannerAdSize> {
public:
    AdMob(std::shared_ptr<IMessageBridge> bridge, std::shared_ptr<ILogger> logger,
          std::function<void()> destroyer);

    std::shared_ptr<IFullScreenAd> CreateAppOpenAd(const std::string& adId) override;
    std::shared_ptr<IFullScreenAd> CreateInterstitialAd(const std::string& adId) override;
    std::shared_ptr<IFullScreenAd> CreateRewardedInterstitialAd(const std::string& adId) override;
    std::shared_ptr<IFullScreenAd> CreateRewardedAd(const std::string& adId) override;

    // Gives the plugin table this adapter and its no-device counterpart.
    static void RegisterFactories();
};

// A host without the native side: ready at once, and every ad is a null ad.
class AdMobImplEditor final : public IAdMob {
public:
    Task<bool> Initialize() override { return Task<bool>::FromResult(true); }
    std::shared_ptr<IBannerAd> CreateBannerAd(const std::string& adId, AdMobBannerAdSize adSize) override;
    std::shared_ptr<IFullScreenAd> CreateAppOpenAd(const std::string& adId) override;
    std::shared_ptr<IFullScreenAd> CreateInterstitialAd(const std::string& adId) override;
    std::shared_ptr<IFullScreenAd> CreateRewardedInterstitialAd(const std::string& adId) override;
    std::shared_ptr<IFullScreenAd> CreateRewardedAd(const std::string& adId) override;
};

} // namespace Ovra
