// The kinds of ad the package serves; the values are shared with the ads configuration and analytics.
#pragma once

namespace Ovra {

enum class AdFormat {
    Banner = 0,
    Rectangle = 1,
    AppOpen = 2,
    Interstitial = 3,
    RewardedInterstitial = 4,
    Rewarded = 5,
    Null = 6,
};

} // namespace Ovra
