// Milestone conversion events for ad and purchase marketing, with their counters kept in the store.
#pragma once

#include "Monetisation/ConversionData.h"

#include <array>
#include <cstdint>

namespace Dominoes {

class EventConversionManager {
public:
    static constexpr std::array<std::int32_t, 5> conversion_n_watched{1, 2, 5, 10, 20};
    static constexpr std::array<std::int32_t, 3> conversion_n_purchased{1, 3, 10};

    // Reads "conversion_manager"; a fresh (or unreadable) record takes over the two older counter keys.
    static void Load();
    static void Save();

    static void TrackWatchAd();
    static void TrackPurchase();
    static void TrackClickAd();
    static void TrackShowInterstitial();
    static void TrackVisitedIapShopDialog();
    static void TrackNotEnoughCoin();

    static ConversionData& Data();
};

} // namespace Dominoes
