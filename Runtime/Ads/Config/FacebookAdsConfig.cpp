// Facebook Audience Network's start.
#include "Runtime/Ads/Config/FacebookAdsConfig.h"

namespace Ovra {

Task<void> FacebookAdsConfig::Initialize() {
    const auto plugin = MakePlugin();
    co_await plugin->Initialize();
}

} // namespace Ovra
