// Facebook Audience Network in the ads configuration: banners, rectangles, interstitials, rewarded ads.
#pragma once

#include "Runtime/Ads/Adapters/IFacebookAds.h"
#include "Runtime/Ads/Config/NetworkConfigBase.h"

namespace Ovra {

class FacebookAdsConfig final : public Internal::NetworkConfigBase {
public:
    Task<void> Initialize() override;
    AdNetwork Network() const override { return AdNetwork::FacebookAds; }

protected:
    std::shared_ptr<IBannerAd> CreateBanner(const std::string& id) override;
    std::shared_ptr<IBannerAd> CreateRectangle(const std::string& id) override;
    std::shared_ptr<IFullScreenAd> CreateInterstitial(const std::string& id) override;
    std::shared_ptr<IFullScreenAd> CreateRewarded(const std::string& id) override;

private:
    std::shared_ptr<IFacebookAds> _plugin;
};

} // namespace Ovra
