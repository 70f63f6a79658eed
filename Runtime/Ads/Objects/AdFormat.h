// The kinds of ad the package serves; the values are shared with the ads configuration and analytics.
#pragma once

#include "Runtime/Core/NamedEnum.h"

namespace Ovra {

// Banner = 0, Rectangle = 1, AppOpen = 2, Interstitial = 3, RewardedInterstitial = 4, Rewarded = 5, Null = 6.
OVRA_NAMED_ENUM(AdFormat, "null", Banner, Rectangle, AppOpen, Interstitial, RewardedInterstitial, Rewarded,
                Null)

} // namespace Ovra
