// The ironSource plugin interface: the package's adapter for that native SDK.
#pragma once

#include "Runtime/Ads/Objects/IBannerAd.h"
#include "Runtime/Ads/Objects/IFullScreenAd.h"
#include "Runtime/Core/IPlugin.h"
#include "Runtime/Core/Task.h"

#include <memory>
#include <string>

namespace Ovra {

enum class IronSourceBannerAdSize {
    Banner = 0,
    Large = 1,
    Rectangle = 2
};

// The name the adapter logs a size code by.
inline const char* ToString(IronSourceBannerAdSize size) {
    switch (size) {
    case IronSourceBannerAdSize::Banner:
        return "Banner";
    case IronSourceBannerAdSize::Large:
        return "Large";
    case IronSourceBannerAdSize::Rectangle:
        return "Rectangle";
    }
    return "Unknown";
}

class IIronSource : public IPlugin {
public:
    virtual Task<bool> Initialize(const std::string& appKey) = 0;
    // The SDK has one banner, one interstitial and one rewarded ad per run, whatever ad id is asked.
    virtual std::shared_ptr<IBannerAd> CreateBannerAd(const std::string& adId,
                                                      IronSourceBannerAdSize adSize) = 0;
    virtual std::shared_ptr<IFullScreenAd> CreateInterstitialAd(const std::string& adId) = 0;
    virtual std::shared_ptr<IFullScreenAd> CreateRewardedAd(const std::string& adId) = 0;
};

} // namespace Ovra
