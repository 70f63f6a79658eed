// The Facebook Audience Network adapter: its banners, interstitials and rewarded ads over the bridge.
#pragma once

#include "Runtime/Ads/Adapters/BridgeAdapter.h"
#include "Runtime/Ads/Adapters/IFacebookAds.h"

namespace Ovra {

// Creates Facebook's full-screen ads through the native bridge, with a second class that does the
// same job without one. The bridged class adds only the interstitial and rewarded calls and leaves
// initialization and banners to its base template. The editor class answers at once with null
// objects and never touches a bridge.
class FacebookAds final : public Internal::BridgeAdapter<IFacebookAds, FacebookBannerAdSize> {
public:
    FacebookAds(std::shared_ptr<IMessageBridge> bridge, std::shared_ptr<ILogger> logger,
                std::function<void()> destroyer);

    std::shared_ptr<IFullScreenAd> CreateInterstitialAd(const std::string& adId) override;
    std::shared_ptr<IFullScreenAd> CreateRewardedAd(const std::string& adId) override;

    static void RegisterFactories();
};

class FacebookAdsImplEditor final : public IFacebookAds {
public:
    // Already finished with true, so awaiting code goes straight on.
    Task<bool> Initialize() override { return Task<bool>::FromResult(true); }
    std::shared_ptr<IBannerAd> CreateBannerAd(const std::string& adId, FacebookBannerAdSize adSize) override;
    std::shared_ptr<IFullScreenAd> CreateInterstitialAd(const std::string& adId) override;
    std::shared_ptr<IFullScreenAd> CreateRewardedAd(const std::string& adId) override;
};

} // namespace Ovra
