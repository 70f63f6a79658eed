// A full-screen ad (app open, interstitial, rewarded): shown once, it yields how the show ended.
#pragma once

#include "Runtime/Ads/AdResult.h"
#include "Runtime/Ads/Objects/IAd.h"

namespace Ovra {

class IFullScreenAd : public IAd {
public:
    virtual Task<AdResult> Show() = 0;
};

} // namespace Ovra
