// The Unity Ads plugin interface: the package's adapter for that native SDK.
#pragma once

#include "Runtime/Ads/Objects/IBannerAd.h"
#include "Runtime/Ads/Objects/IFullScreenAd.h"
#include "Runtime/Core/IPlugin.h"
#include "Runtime/Core/Task.h"

#include <memory>
#include <string>

namespace Ovra {

enum class UnityBannerAdSize {
    Normal = 0
};

// The name the adapter logs a size code by.
inline const char* ToString(UnityBannerAdSize size) {
    switch (size) {
    case UnityBannerAdSize::Normal:
        return "Normal";
    }
    return "Unknown";
}

class IUnityAds : public IPlugin {
public:
    virtual Task<bool> Initialize(const std::string& gameId, bool testModeEnabled) = 0;
    virtual std::shared_ptr<IBannerAd> CreateBannerAd(const std::string& adId, UnityBannerAdSize adSize) = 0;
    // One object per placement id.
    virtual std::shared_ptr<IFullScreenAd> CreateInterstitialAd(const std::string& adId) = 0;
    virtual std::shared_ptr<IFullScreenAd> CreateRewardedAd(const std::string& adId) = 0;
};

} // namespace Ovra
