// Shows that complete at once, so every screen that asks for an ad goes on.
#include "Monetisation/NullMultiAds.h"

namespace Dominoes {

void NullMultiAds::ShowInterstitial(Callback callback) {
    if (callback) {
        callback(Ovra::AdResult::Completed);
    }
}

void NullMultiAds::ShowRewardedVideoAd(Callback callback) {
    if (callback) {
        callback(Ovra::AdResult::Completed);
    }
}

} // namespace Dominoes
