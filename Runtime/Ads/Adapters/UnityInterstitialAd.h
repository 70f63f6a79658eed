// A Unity Ads interstitial placement: every close completes.
#pragma once

#include "Runtime/Ads/Adapters/UnityFullScreenAd.h"

namespace Ovra {

class UnityInterstitialAd final : public UnityFullScreenAd {
public:
    UnityInterstitialAd(Internal::IAsyncHelper<AdResult>& displayer, std::weak_ptr<UnityAds> plugin,
                        std::string adId)
        : UnityFullScreenAd(displayer, std::move(plugin), std::move(adId)) {}
    AdResult ClosedResult(bool) const override { return AdResult::Completed; }
};

} // namespace Ovra
