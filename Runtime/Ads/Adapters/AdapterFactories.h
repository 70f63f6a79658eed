// The plugin table's entry for one adapter family: its adapter over the bridge and its no-device counterpart.
#pragma once

#include "Runtime/Core/PluginManager.h"

#include <memory>
#include <utility>

namespace Ovra::Internal {

template <class Interface, class Device, class NoDevice>
void RegisterAdapterFactories() {
    PluginManager::SetFactories<Interface>(
        [](auto bridge, auto logger, auto destroyer) {
            return std::make_shared<Device>(std::move(bridge), std::move(logger), std::move(destroyer));
        },
        [](auto, auto, auto) { return std::make_shared<NoDevice>(); });
}

} // namespace Ovra::Internal
