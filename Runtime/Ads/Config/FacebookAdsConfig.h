// Facebook Audience Network in the ads configuration: banners, rectangles, interstitials, rewarded ads.
#pragma once

#include "Runtime/Ads/Adapters/IFacebookAds.h"
#include "Runtime/Ads/Config/PluginNetworkConfig.h"

namespace Ovra {

class FacebookAdsConfig final : public Internal::PluginNetworkConfig<IFacebookAds> {
public:
    Task<void> Initialize() override;
    AdNetwork Network() const override { return AdNetwork::FacebookAds; }

protected:
    std::shared_ptr<IBannerAd> CreateBanner(const std::string& id) override {
        return BannerAd(id, FacebookBannerAdSize::BannerHeight50);
    }
    std::shared_ptr<IBannerAd> CreateRectangle(const std::string& id) override {
        return BannerAd(id, FacebookBannerAdSize::RectangleHeight250);
    }
};

} // namespace Ovra
