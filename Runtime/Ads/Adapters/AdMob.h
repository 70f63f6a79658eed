// The AdMob adapter: AdMob's banners and full-screen ads over the message bridge.
#pragma once

#include "Runtime/Ads/Adapters/AdapterCore.h"
#include "Runtime/Ads/Adapters/IAdMob.h"

namespace Ovra {

class AdMob final : public IAdMob {
public:
    AdMob(std::shared_ptr<IMessageBridge> bridge, std::shared_ptr<ILogger> logger,
          std::function<void()> destroyer);

    Task<bool> Initialize() override { return _core->Initialize(""); }
    std::shared_ptr<IBannerAd> CreateBannerAd(const std::string& adId, AdMobBannerAdSize adSize) override;
    std::shared_ptr<IFullScreenAd> CreateAppOpenAd(const std::string& adId) override;
    std::shared_ptr<IFullScreenAd> CreateInterstitialAd(const std::string& adId) override;
    std::shared_ptr<IFullScreenAd> CreateRewardedInterstitialAd(const std::string& adId) override;
    std::shared_ptr<IFullScreenAd> CreateRewardedAd(const std::string& adId) override;

    std::pair<float, float> GetBannerAdSize(AdMobBannerAdSize adSize) {
        return _core->GetBannerAdSize(static_cast<std::int32_t>(adSize));
    }
    bool DestroyAd(const std::string& adId) { return _core->DestroyAd(adId); }

    // Gives the plugin table this adapter and its no-device counterpart.
    static void RegisterFactories();

private:
    std::shared_ptr<IFullScreenAd> CreateFullScreenAd(const std::string& adId, const std::string& createTag,
                                                      const std::string& prefix,
                                                      std::function<AdResult(const std::string&)> parser);

    std::function<void()> _destroyer;
    std::shared_ptr<Internal::AdapterCore> _core;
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
