// The guard for a banner; a banner is never displaying, and its geometry passes straight through.
#pragma once

#include "Runtime/Ads/Objects/GuardedAd.h"
#include "Runtime/Ads/Objects/IBannerAd.h"

namespace Ovra {

class GuardedBannerAd final : public GuardedAd<IBannerAd> {
public:
    explicit GuardedBannerAd(std::shared_ptr<IBannerAd> ad) : GuardedAd(std::move(ad)) {}

    void SetIsVisible(bool value) override { _ad->SetIsVisible(value); }
    void SetAnchor(std::pair<float, float> value) override { _ad->SetAnchor(value); }
    void SetPosition(std::pair<float, float> value) override { _ad->SetPosition(value); }
    std::pair<float, float> Size() override { return _ad->Size(); }
    void SetSize(std::pair<float, float> value) override { _ad->SetSize(value); }
};

} // namespace Ovra
