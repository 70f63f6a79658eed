// The paced banner; it takes the game's coordinates (origin bottom-left, y up) and gives the native ones.
#pragma once

#include "Runtime/Ads/Objects/GenericAd.h"
#include "Runtime/Ads/Objects/IBannerAd.h"

#include <cstdint>

namespace Ovra {

class GenericBannerAd final : public GenericAd<IBannerAd> {
public:
    // Reads the view height once, from the platform, which must be initialised.
    GenericBannerAd(std::shared_ptr<IBannerAd> ad, std::shared_ptr<ICapper> loadCapper,
                    std::shared_ptr<IRetrier> loadRetrier);

    void SetIsVisible(bool value) override { _ad->SetIsVisible(value); }
    void SetAnchor(std::pair<float, float> value) override {
        _ad->SetAnchor({value.first, 1.0f - value.second});
    }
    void SetPosition(std::pair<float, float> value) override;
    std::pair<float, float> Size() override { return _ad->Size(); }
    void SetSize(std::pair<float, float> value) override { _ad->SetSize(value); }

private:
    std::int32_t _screenHeight;
};

} // namespace Ovra
