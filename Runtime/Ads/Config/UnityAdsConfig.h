// Unity Ads in the ads configuration: banners, interstitials and rewarded ads, started with its game id
// within a time-out.
#pragma once

#include "Runtime/Ads/Adapters/IUnityAds.h"
#include "Runtime/Ads/Config/PluginNetworkConfig.h"

#include <cstdint>

namespace Ovra {

class UnityAdsConfig final : public Internal::PluginNetworkConfig<IUnityAds> {
public:
    static constexpr std::int32_t DEFAULT_TIME_OUT = 30;

    UnityAdsConfig(std::string appId, std::int32_t timeOut) : _appId(std::move(appId)), _timeOut(timeOut) {}

    // Never longer than the time-out; the SDK may finish after it.
    Task<void> Initialize() override;
    AdNetwork Network() const override { return AdNetwork::UnityAds; }

protected:
    std::shared_ptr<IBannerAd> CreateBanner(const std::string& id) override {
        return BannerAd(id, UnityBannerAdSize::Normal);
    }

private:
    std::string _appId;
    std::int32_t _timeOut;
};

} // namespace Ovra
