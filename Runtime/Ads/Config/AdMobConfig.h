// AdMob in the ads configuration: every format.
#pragma once

#include "Runtime/Ads/Adapters/IAdMob.h"
#include "Runtime/Ads/Config/NetworkConfigBase.h"

namespace Ovra {

class AdMobConfig final : public Internal::NetworkConfigBase {
public:
    // Waits for the SDK; whether it is ready does not matter, its ads simply fail to load when not.
    Task<void> Initialize() override;
    AdNetwork Network() const override { return AdNetwork::AdMob; }

protected:
    std::shared_ptr<IBannerAd> CreateBanner(const std::string& id) override;
    std::shared_ptr<IBannerAd> CreateRectangle(const std::string& id) override;
    std::shared_ptr<IFullScreenAd> CreateAppOpen(const std::string& id) override;
    std::shared_ptr<IFullScreenAd> CreateInterstitial(const std::string& id) override;
    std::shared_ptr<IFullScreenAd> CreateRewardedInterstitial(const std::string& id) override;
    std::shared_ptr<IFullScreenAd> CreateRewarded(const std::string& id) override;

private:
    std::shared_ptr<IAdMob> _plugin;
};

} // namespace Ovra
