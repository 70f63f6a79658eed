// Paced banner.
#include "Runtime/Ads/Objects/GenericBannerAd.h"

#include "Runtime/Core/Platform.h"

namespace Ovra {

// Mirrors a banner's vertical position against the view height taken at construction and leaves x
// alone: with a height of 1080, (50, 100) reaches the inner ad as (50, 980).
GenericBannerAd::GenericBannerAd(std::shared_ptr<IBannerAd> ad, std::shared_ptr<ICapper> loadCapper,
                                 std::shared_ptr<IRetrier> loadRetrier)
    : GenericAd(std::move(ad), std::move(loadCapper), std::move(loadRetrier)),
      _screenHeight(Platform::GetViewSize().height) {}

void GenericBannerAd::SetPosition(std::pair<float, float> value) {
    _ad->SetPosition({value.first, static_cast<float>(_screenHeight) - value.second});
}

} // namespace Ovra
