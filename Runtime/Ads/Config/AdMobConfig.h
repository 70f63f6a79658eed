// AdMob in the ads configuration: every format.
#pragma once

#include "Runtime/Ads/Adapters/IAdMob.h"
#include "Runtime/Ads/Config/PluginNetworkConfig.h"

namespace Ovra {

class AdMobConfig final : public Internal::PluginNetworkConfig<IAdMob> {
public:
    // Waits for the SDK; whether it is ready does not matter, its ads simply fail to load when not.
    Task<void> Initialize() override;
    AdNetwork Network() const override { return AdNetwork::AdMob; }

protected:
    std::shared_ptr<IBannerAd> CreateBanner(const std::string& id) override {
        return BannerAd(id, AdMobBannerAdSize::Normal);
    }
    std::shared_ptr<IBannerAd> CreateRectangle(const std::string& id) override {
        return BannerAd(id, AdMobBannerAdSize::MediumRectangle);
    }
    std::shared_ptr<IFullScreenAd> CreateAppOpen(const std::string& id) override {
        return FullScreenAd(id, &IAdMob::CreateAppOpenAd);
    }
    std::shared_ptr<IFullScreenAd> CreateRewardedInterstitial(const std::string& id) override {
        return FullScreenAd(id, &IAdMob::CreateRewardedInterstitialAd);
    }
};

} // namespace Ovra
