// Capper factories.
#include "Runtime/Ads/Config/IntervalConfig.h"

#include "Runtime/Ads/Objects/Capper.h"
#include "Runtime/Ads/Objects/LockCapper.h"

namespace Ovra {

// Chooses the capper type once, at parse time; zero seconds still selects Capper. The seconds are
// captured by value because the factory outlives this call.
IntervalConfig IntervalConfig::Parse(const Internal::ConfigNode& node, std::string_view key) {
    if (const auto interval = node.Seconds(key)) {
        return IntervalConfig([seconds = *interval] { return std::make_shared<Capper>(seconds); });
    }
    return IntervalConfig([] { return std::make_shared<LockCapper>(); });
}

} // namespace Ovra
