// The ironSource adapter: one banner, one interstitial and one rewarded ad per run, driven by the SDK's
// network-wide messages.
#pragma once

#include "Runtime/Ads/Adapters/AdapterCore.h"
#include "Runtime/Ads/Adapters/BridgeHandlers.h"
#include "Runtime/Ads/Adapters/IIronSource.h"

namespace Ovra {

class IronSourceInterstitialAd;
class IronSourceRewardedAd;

// Owned through std::shared_ptr: its ads reach it weakly.
class IronSource final : public IIronSource, public std::enable_shared_from_this<IronSource> {
public:
    IronSource(std::shared_ptr<IMessageBridge> bridge, std::shared_ptr<ILogger> logger,
               std::function<void()> destroyer);

    // The app key is a secret: it goes to the SDK and nowhere else.
    Task<bool> Initialize(const std::string& appKey) override { return _core->Initialize(appKey); }
    std::shared_ptr<IBannerAd> CreateBannerAd(const std::string& adId,
                                              IronSourceBannerAdSize adSize) override;
    std::shared_ptr<IFullScreenAd> CreateInterstitialAd(const std::string& adId) override;
    std::shared_ptr<IFullScreenAd> CreateRewardedAd(const std::string& adId) override;

    std::pair<float, float> GetBannerAdSize(IronSourceBannerAdSize adSize) {
        return _core->GetBannerAdSize(static_cast<std::int32_t>(adSize));
    }
    bool DestroyBannerAd(const std::string& adId) { return _core->DestroyAd(adId, "DestroyBannerAd"); }

    bool HasInterstitialAd();
    void LoadInterstitialAd();
    void ShowInterstitialAd(const std::string& adId);
    bool HasRewardedAd();
    void ShowRewardedAd(const std::string& adId);

    static void RegisterFactories();

private:
    void ListenToEvents();
    void ResolveShow(AdResult result);

    std::shared_ptr<Internal::AdapterCore> _core;
    std::function<void()> _destroyer;
    std::shared_ptr<IBannerAd> _bannerAd;
    std::shared_ptr<IronSourceInterstitialAd> _interstitialAd;
    std::shared_ptr<IFullScreenAd> _sharedInterstitialAd;
    std::shared_ptr<IronSourceRewardedAd> _rewardedAd;
    std::shared_ptr<IFullScreenAd> _sharedRewardedAd;
    // Last, so the handlers go before anything they use.
    Internal::BridgeHandlers _handlers;
};

class IronSourceImplEditor final : public IIronSource {
public:
    Task<bool> Initialize(const std::string&) override { return Task<bool>::FromResult(true); }
    std::shared_ptr<IBannerAd> CreateBannerAd(const std::string& adId,
                                              IronSourceBannerAdSize adSize) override;
    std::shared_ptr<IFullScreenAd> CreateInterstitialAd(const std::string& adId) override;
    std::shared_ptr<IFullScreenAd> CreateRewardedAd(const std::string& adId) override;
};

} // namespace Ovra
