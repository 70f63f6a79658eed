// AdMob's start.
#include "Runtime/Ads/Config/AdMobConfig.h"

namespace Ovra {

Task<void> AdMobConfig::Initialize() {
    const auto plugin = MakePlugin();
    co_await plugin->Initialize();
}

} // namespace Ovra
