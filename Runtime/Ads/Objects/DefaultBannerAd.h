// A banner of a native ad network, driven through the message bridge.
#pragma once

#include "Runtime/Ads/Objects/BannerAdHelper.h"
#include "Runtime/Ads/Objects/DefaultAd.h"
#include "Runtime/Ads/Objects/IBannerAd.h"

namespace Ovra {

class DefaultBannerAd final : public Internal::DefaultAd<IBannerAd> {
public:
    // `size` is the banner's (width, height) in pixels as the network reports it.
    DefaultBannerAd(std::string prefix, std::shared_ptr<IMessageBridge> bridge,
                    std::shared_ptr<ILogger> logger, std::function<void()> destroyer, std::string network,
                    std::string adId, std::pair<float, float> size);

    void SetIsVisible(bool value) override { _helper.SetIsVisible(value); }
    void SetAnchor(std::pair<float, float> value) override { _helper.SetAnchor(value); }
    void SetPosition(std::pair<float, float> value) override { _helper.SetPosition(value); }
    std::pair<float, float> Size() override { return _helper.Size(); }
    void SetSize(std::pair<float, float> value) override { _helper.SetSize(value); }

private:
    Internal::BannerAdHelper _helper;
};

} // namespace Ovra
