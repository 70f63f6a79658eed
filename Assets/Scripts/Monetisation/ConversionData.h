// The two persistent conversion counters.
#pragma once

#include <cstdint>

namespace Dominoes {

struct ConversionData {
    // Completed rewarded videos so far.
    std::int32_t NumWatchAd = 0;
    // Successful purchases so far.
    std::int32_t NumPurchase = 0;
};

} // namespace Dominoes
