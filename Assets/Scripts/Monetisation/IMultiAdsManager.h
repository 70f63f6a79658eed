// The game's ads service: the banner, interstitials and rewarded videos, each show answered with its result.
#pragma once

#include "Runtime/Ads/AdResult.h"

#include <functional>
#include <utility>

namespace Dominoes {

class IMultiAdsManager {
public:
    using Callback = std::function<void(Ovra::AdResult)>;

    virtual ~IMultiAdsManager() = default;
    virtual void Initialize() = 0;
    virtual void ShowBannerAd() = 0;
    virtual void HideBannerAd() = 0;
    virtual void ShowInterstitial(Callback callback) = 0;
    virtual bool IsLoadedRewardedVideoAd() = 0;
    virtual void ShowRewardedVideoAd(Callback callback) = 0;
    // Width and height in pixels.
    virtual std::pair<float, float> GetBannerAdSize() = 0;
    virtual void ShowOpenAd() = 0;
};

} // namespace Dominoes
