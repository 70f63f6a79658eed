// The ads service of a build without ads: every show completes at once.
#pragma once

#include "Monetisation/IMultiAdsManager.h"

namespace Dominoes {

class NullMultiAds : public IMultiAdsManager {
public:
    void Initialize() override {}
    void ShowBannerAd() override {}
    void HideBannerAd() override {}
    void ShowInterstitial(Callback callback) override;
    bool IsLoadedRewardedVideoAd() override { return true; }
    void ShowRewardedVideoAd(Callback callback) override;
    std::pair<float, float> GetBannerAdSize() override { return {0.0F, 0.0F}; }
    void ShowOpenAd() override {}
};

} // namespace Dominoes
