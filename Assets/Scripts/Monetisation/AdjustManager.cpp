// Adjust start-up from the build settings.
#include "Monetisation/AdjustManager.h"

#include "Data/BuildSettings.h"
#include "Engine2D/Log.h"
#include "Runtime/Core/PluginManager.h"

namespace Dominoes {

// Starts the attribution plugin and passes the push token on to it. The plugin pointer doubles as
// the started flag: Initialize fills it, and while it is empty SetPushToken drops its token.
AdjustManager& AdjustManager::GetInstacce() {
    static AdjustManager manager;
    return manager;
}

void AdjustManager::Initialize() {
    if (plugin) {
        return;
    }
    const auto settings = BuildSettings::Current();
    // The pointer stays empty on this path, so a later call tries again.
    if (!settings) {
        Engine2D::Log::Warning("Adjust is not started: there are no build settings");
        return;
    }
    plugin = Ovra::PluginManager::CreatePlugin<Ovra::IAdjust>();
    plugin->Initialize(Ovra::AdjustConfig()
                           .SetToken(settings->AdjustAppToken())
                           .SetEnvironment(Ovra::AdjustEnvironment::Production));
}

void AdjustManager::SetPushToken(const std::string& yourToken) {
    if (plugin) {
        plugin->SetPushToken(yourToken);
    }
}

} // namespace Dominoes
