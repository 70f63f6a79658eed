// The AdMob plugin interface: the package's adapter for that native SDK.
#pragma once

#include "Runtime/Ads/Objects/IBannerAd.h"
#include "Runtime/Ads/Objects/IFullScreenAd.h"
#include "Runtime/Core/IPlugin.h"
#include "Runtime/Core/Task.h"

#include <memory>
#include <string>

namespace Ovra {

// The codes the native side knows the banner sizes by.
enum class AdMobBannerAdSize {
    Normal = 0,
    Large = 1,
    Smart = 2,
    MediumRectangle = 3
};

// The name the adapter logs a size code by.
inline const char* ToString(AdMobBannerAdSize size) {
    switch (size) {
    case AdMobBannerAdSize::Normal:
        return "Normal";
    case AdMobBannerAdSize::Large:
        return "Large";
    case AdMobBannerAdSize::Smart:
        return "Smart";
    case AdMobBannerAdSize::MediumRectangle:
        return "MediumRectangle";
    }
    return "Unknown";
}

class IAdMob : public IPlugin {
public:
    // True once the SDK is ready.
    virtual Task<bool> Initialize() = 0;
    // Null when the native side could not create the ad.
    virtual std::shared_ptr<IBannerAd> CreateBannerAd(const std::string& adId, AdMobBannerAdSize adSize) = 0;
    virtual std::shared_ptr<IFullScreenAd> CreateAppOpenAd(const std::string& adId) = 0;
    virtual std::shared_ptr<IFullScreenAd> CreateInterstitialAd(const std::string& adId) = 0;
    virtual std::shared_ptr<IFullScreenAd> CreateRewardedInterstitialAd(const std::string& adId) = 0;
    virtual std::shared_ptr<IFullScreenAd> CreateRewardedAd(const std::string& adId) = 0;
};

} // namespace Ovra
