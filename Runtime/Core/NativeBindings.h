// The three native components the package talks to, handed over by the program before start-up.
#pragma once

#include "Runtime/Bridge/IMessageBridgeImpl.h"
#include "Runtime/Core/IPluginManagerImpl.h"
#include "Runtime/Core/IThreadImpl.h"

#include <memory>
#include <string>

namespace Ovra::Internal {

struct NativeBindings {
    std::shared_ptr<IPluginManagerImpl> pluginManager;
    std::shared_ptr<IThreadImpl> thread;
    std::shared_ptr<IMessageBridgeImpl> bridge;
    // Names the host's current activity for "setActivity".
    std::string activity;
    // False for a host without a native side: plugins then take their no-device adapters.
    bool hasNativeSide = true;
};

} // namespace Ovra::Internal
