// The Facebook Audience Network adapter: its banners, interstitials and rewarded ads over the bridge.
#pragma once

#include "Runtime/Ads/Adapters/AdapterCore.h"
#include "Runtime/Ads/Adapters/IFacebookAds.h"

namespace Ovra {

class FacebookAds final : public IFacebookAds {
public:
    FacebookAds(std::shared_ptr<IMessageBridge> bridge, std::shared_ptr<ILogger> logger,
                std::function<void()> destroyer);

    Task<bool> Initialize() override { return _core->Initialize(""); }
    std::shared_ptr<IBannerAd> CreateBannerAd(const std::string& adId, FacebookBannerAdSize adSize) override;
    std::shared_ptr<IFullScreenAd> CreateInterstitialAd(const std::string& adId) override;
    std::shared_ptr<IFullScreenAd> CreateRewardedAd(const std::string& adId) override;

    std::pair<float, float> GetBannerAdSize(FacebookBannerAdSize adSize) {
        return _core->GetBannerAdSize(static_cast<std::int32_t>(adSize));
    }
    bool DestroyAd(const std::string& adId) { return _core->DestroyAd(adId); }

    static void RegisterFactories();

private:
    std::shared_ptr<IFullScreenAd> CreateFullScreenAd(const std::string& adId, const std::string& createTag,
                                                      const std::string& prefix,
                                                      std::function<AdResult(const std::string&)> parser);

    std::function<void()> _destroyer;
    std::shared_ptr<Internal::AdapterCore> _core;
};

class FacebookAdsImplEditor final : public IFacebookAds {
public:
    Task<bool> Initialize() override { return Task<bool>::FromResult(true); }
    std::shared_ptr<IBannerAd> CreateBannerAd(const std::string& adId, FacebookBannerAdSize adSize) override;
    std::shared_ptr<IFullScreenAd> CreateInterstitialAd(const std::string& adId) override;
    std::shared_ptr<IFullScreenAd> CreateRewardedAd(const std::string& adId) override;
};

} // namespace Ovra
