// Native banner geometry.
#include "Runtime/Ads/Objects/BannerAdHelper.h"

#include "Runtime/Bridge/JsonWriter.h"
#include "Runtime/Core/Utils.h"

#include <cmath>
#include <limits>

namespace Ovra::Internal {

// Keeps a banner's state locally and sends each change over the bridge as text. BannerLayout
// computes the new top-left corner, and Place sends it in whole pixels while the layout keeps the
// fractions. Construction itself sends nothing.
BannerAdHelper::BannerAdHelper(std::shared_ptr<IMessageBridge> bridge, MessageHelper helper, Pair size)
    : _bridge(std::move(bridge)), _helper(std::move(helper)), _layout(size) {}

std::int32_t BannerAdHelper::Truncate(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    // The int range's ends as floats: the lowest is exact, the highest rounds up to 2^31.
    constexpr float lowest = static_cast<float>(std::numeric_limits<std::int32_t>::min());
    constexpr float beyondHighest = static_cast<float>(std::numeric_limits<std::int32_t>::max());
    if (value <= lowest) {
        return std::numeric_limits<std::int32_t>::min();
    }
    // Equality must be caught too, since 2^31 is a valid float but one more than the int maximum.
    // So 2147483648.0f gives 2147483647, while -3.7f reaches the cast and gives -3.
    if (value >= beyondHighest) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(value);
}

void BannerAdHelper::SetIsVisible(bool value) {
    _bridge->Call(_helper.SetVisible(), Utils::ToString(value));
    _visible = value;
}

void BannerAdHelper::SetSize(Pair value) {
    // The corner is sent before the size. With anchor (0.5, 0.5), widening from 100 to 200 moves x
    // left by 50.
    Place(_layout.Resize(value));
    _bridge->Call(
        _helper.SetSize(),
        JsonWriter().Int("width", Truncate(value.first)).Int("height", Truncate(value.second)).ToString());
}

void BannerAdHelper::Place(Pair topLeft) {
    _bridge->Call(
        _helper.SetPosition(),
        JsonWriter().Int("x", Truncate(topLeft.first)).Int("y", Truncate(topLeft.second)).ToString());
}

} // namespace Ovra::Internal
