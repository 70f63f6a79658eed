// A banner that stays on screen: visibility and geometry in pixels.
#pragma once

#include "Runtime/Ads/Objects/IAd.h"

#include <utility>

namespace Ovra {

class IBannerAd : public IAd {
public:
    virtual void SetIsVisible(bool value) = 0;
    // Fractions of the banner's size designating the point that `SetPosition` places.
    virtual void SetAnchor(std::pair<float, float> value) = 0;
    virtual void SetPosition(std::pair<float, float> value) = 0;
    // Width and height in pixels.
    virtual std::pair<float, float> Size() = 0;
    virtual void SetSize(std::pair<float, float> value) = 0;
};

} // namespace Ovra
