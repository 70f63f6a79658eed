// A Unity Ads rewarded placement: a close completes only when the reward was earned.
#pragma once

#include "Runtime/Ads/Adapters/UnityFullScreenAd.h"

namespace Ovra {

class UnityRewardedAd final : public UnityFullScreenAd {
public:
    UnityRewardedAd(Internal::IAsyncHelper<AdResult>& displayer, std::weak_ptr<UnityAds> plugin,
                    std::string adId)
        : UnityFullScreenAd(displayer, std::move(plugin), std::move(adId)) {}
    AdResult ClosedResult(bool rewarded) const override {
        return rewarded ? AdResult::Completed : AdResult::Canceled;
    }
};

} // namespace Ovra
