// The ad networks the package can mediate; the values are shared with the ads configuration and analytics.
#pragma once

namespace Ovra {

enum class AdNetwork {
    AdMob = 0,
    FacebookAds = 1,
    IronSource = 2,
    UnityAds = 3,
    Null = 4,
};

} // namespace Ovra
