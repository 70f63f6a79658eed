// ironSource in the ads configuration: banners, rectangles, interstitials, rewarded ads, started with its
// app key.
#pragma once

#include "Runtime/Ads/Adapters/IIronSource.h"
#include "Runtime/Ads/Config/PluginNetworkConfig.h"

namespace Ovra {

class IronSourceConfig final : public Internal::PluginNetworkConfig<IIronSource> {
public:
    explicit IronSourceConfig(std::string appId) : _appId(std::move(appId)) {}

    Task<void> Initialize() override;
    AdNetwork Network() const override { return AdNetwork::IronSource; }

protected:
    std::shared_ptr<IBannerAd> CreateBanner(const std::string& id) override {
        return BannerAd(id, IronSourceBannerAdSize::Banner);
    }
    std::shared_ptr<IBannerAd> CreateRectangle(const std::string& id) override {
        return BannerAd(id, IronSourceBannerAdSize::Rectangle);
    }

private:
    std::string _appId;
};

} // namespace Ovra
