// The Facebook Audience Network plugin interface: the package's adapter for that native SDK.
#pragma once

#include "Runtime/Ads/Objects/IBannerAd.h"
#include "Runtime/Ads/Objects/IFullScreenAd.h"
#include "Runtime/Core/IPlugin.h"
#include "Runtime/Core/Task.h"

#include <memory>
#include <string>

namespace Ovra {

enum class FacebookBannerAdSize {
    BannerHeight50 = 0,
    BannerHeight90 = 1,
    Interstitial = 2,
    RectangleHeight250 = 3
};

// The name the adapter logs a size code by.
inline const char* ToString(FacebookBannerAdSize size) {
    switch (size) {
    case FacebookBannerAdSize::BannerHeight50:
        return "BannerHeight50";
    case FacebookBannerAdSize::BannerHeight90:
        return "BannerHeight90";
    case FacebookBannerAdSize::Interstitial:
        return "Interstitial";
    case FacebookBannerAdSize::RectangleHeight250:
        return "RectangleHeight250";
    }
    return "Unknown";
}

class IFacebookAds : public IPlugin {
public:
    virtual Task<bool> Initialize() = 0;
    // Null when the native side could not create the ad.
    virtual std::shared_ptr<IBannerAd> CreateBannerAd(const std::string& adId,
                                                      FacebookBannerAdSize adSize) = 0;
    virtual std::shared_ptr<IFullScreenAd> CreateInterstitialAd(const std::string& adId) = 0;
    virtual std::shared_ptr<IFullScreenAd> CreateRewardedAd(const std::string& adId) = 0;
};

} // namespace Ovra
