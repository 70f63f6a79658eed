// The null ad and the waterfall of each ad kind.
#pragma once

#include "Runtime/Ads/Objects/MultiBannerAd.h"
#include "Runtime/Ads/Objects/MultiFullScreenAd.h"
#include "Runtime/Ads/Objects/NullBannerAd.h"
#include "Runtime/Ads/Objects/NullFullScreenAd.h"

namespace Ovra::Internal {

// Maps an ad interface to its matching types at compile time, so generic config code can pick them
// from T alone. The primary template stays undefined: another T fails to compile until it gets a
// specialization.
template <class T>
struct AdKind;

template <>
struct AdKind<IBannerAd> {
    using Null = NullBannerAd;
    using Waterfall = MultiBannerAd;
    static constexpr const char* NAME = "banner";
};

template <>
struct AdKind<IFullScreenAd> {
    using Null = NullFullScreenAd;
    using Waterfall = MultiFullScreenAd;
    static constexpr const char* NAME = "full-screen";
};

} // namespace Ovra::Internal
