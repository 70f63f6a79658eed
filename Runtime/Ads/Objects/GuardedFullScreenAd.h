// The guard for a full-screen ad: one show per successful load, never two at once.
#pragma once

#include "Runtime/Ads/Objects/GuardedAd.h"
#include "Runtime/Ads/Objects/IFullScreenAd.h"

namespace Ovra {

class GuardedFullScreenAd final : public GuardedAd<IFullScreenAd> {
public:
    explicit GuardedFullScreenAd(std::shared_ptr<IFullScreenAd> ad) : GuardedAd(std::move(ad)) {}

    // `Failed` without asking the inner ad unless it is loaded and neither loading nor displaying.
    Task<AdResult> Show() override;

protected:
    bool IsDisplaying() const override { return _displaying; }

private:
    bool _displaying = false;
};

} // namespace Ovra
