// Start-up of the package's native side and the one adapter per native SDK.
#pragma once

#include "Runtime/Bridge/IMessageBridge.h"
#include "Runtime/Core/ILogger.h"
#include "Runtime/Core/IPlugin.h"
#include "Runtime/Core/NativeBindings.h"
#include "Runtime/Core/TypeName.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>

namespace Ovra {

class PluginManager {
public:
    static constexpr const char* VERSION = "2.10.3";

    // Builds an adapter from the bridge, the package logger and the action that unregisters the plugin.
    using PluginFactory = std::function<std::shared_ptr<IPlugin>(std::shared_ptr<IMessageBridge> bridge,
                                                                 std::shared_ptr<ILogger> logger,
                                                                 std::function<void()> destroyer)>;

    // The native side to start; called by the program before InitializePlugins.
    static void SetNative(Internal::NativeBindings native);
    // One-time start-up: logger, native plugin manager, bridge, main-thread hand-off, Platform. Needs
    // Internal::MainThread::Install first. Later calls do nothing.
    static void InitializePlugins();
    // Undoes InitializePlugins and forgets the adapters (the end of the run, or a test).
    static void Shutdown();
    static bool IsInitialized();

    // Each adapter family states how its two adapters are built; the table's names are fixed.
    template <class T>
    static void SetFactories(PluginFactory device, PluginFactory noDevice) {
        SetFactories(typeid(T), std::move(device), std::move(noDevice));
    }

    // The one adapter for plugin interface T. Throws std::out_of_range for a type outside the plugin table
    // and std::runtime_error when no adapter can be built for it.
    template <class T>
    static std::shared_ptr<T> CreatePlugin() {
        auto plugin = std::dynamic_pointer_cast<T>(CreatePlugin(typeid(T)));
        if (!plugin) {
            throw std::runtime_error("The adapter built is not a " + Internal::SimpleTypeName(typeid(T)));
        }
        return plugin;
    }

    static std::shared_ptr<IMessageBridge> Bridge();
    static std::shared_ptr<ILogger> Logger();

private:
    static void SetFactories(std::type_index type, PluginFactory device, PluginFactory noDevice);
    static std::shared_ptr<IPlugin> CreatePlugin(std::type_index type);
};

} // namespace Ovra
