// Retrier factories.
#include "Runtime/Ads/Config/RetrierConfig.h"

#include "Runtime/Ads/Objects/NullRetrier.h"
#include "Runtime/Ads/Objects/Retrier.h"

namespace Ovra {

// Reads the reload settings once and stores the outcome as a factory, so each Create call builds a
// fresh retrier from the same numbers.
RetrierConfig RetrierConfig::Parse(const Internal::ConfigNode& node) {
    const auto* params = node.Optional("reload_params");
    if (!params || !params->is_array() || params->size() < 3) {
        return RetrierConfig([] { return std::make_shared<NullRetrier>(); });
    }
    const float baseDelay = Internal::ConfigNode::ToFloat((*params)[0], "reload_params");
    const float multiplier = Internal::ConfigNode::ToFloat((*params)[1], "reload_params");
    const float limit = Internal::ConfigNode::ToFloat((*params)[2], "reload_params");
    // The three floats are captured by value, so the factory needs neither the node nor its JSON
    // later.
    return RetrierConfig(
        [baseDelay, multiplier, limit] { return std::make_shared<Retrier>(baseDelay, multiplier, limit); });
}

} // namespace Ovra
