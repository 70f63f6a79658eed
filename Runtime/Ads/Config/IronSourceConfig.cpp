// ironSource's start with its app key.
#include "Runtime/Ads/Config/IronSourceConfig.h"

namespace Ovra {

Task<void> IronSourceConfig::Initialize() {
    const auto plugin = MakePlugin();
    co_await plugin->Initialize(_appId);
}

} // namespace Ovra
