// The per-format table shared by the network configs: a network serves the formats it overrides, and every
// other format gets the null ad of its kind.
#pragma once

#include "Runtime/Ads/Config/INetworkConfig.h"
#include "Runtime/Ads/Objects/IBannerAd.h"
#include "Runtime/Ads/Objects/IFullScreenAd.h"

namespace Ovra::Internal {

class NetworkConfigBase : public INetworkConfig {
public:
    std::shared_ptr<IAd> CreateAd(AdFormat format, const std::string& id) final;

protected:
    virtual std::shared_ptr<IBannerAd> CreateBanner(const std::string& id);
    virtual std::shared_ptr<IBannerAd> CreateRectangle(const std::string& id);
    virtual std::shared_ptr<IFullScreenAd> CreateAppOpen(const std::string& id);
    virtual std::shared_ptr<IFullScreenAd> CreateInterstitial(const std::string& id);
    virtual std::shared_ptr<IFullScreenAd> CreateRewardedInterstitial(const std::string& id);
    virtual std::shared_ptr<IFullScreenAd> CreateRewarded(const std::string& id);
};

} // namespace Ovra::Internal
