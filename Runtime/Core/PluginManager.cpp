// Plugin bootstrap and the plugin table.
#include "Runtime/Core/PluginManager.h"

#include "Engine2D/Log.h"
#include "Runtime/Ads/Adapters/IAdColony.h"
#include "Runtime/Ads/Adapters/IAdMob.h"
#include "Runtime/Ads/Adapters/IFacebookAds.h"
#include "Runtime/Ads/Adapters/IIronSource.h"
#include "Runtime/Ads/Adapters/IUnityAds.h"
#include "Runtime/Bridge/MessageBridge.h"
#include "Runtime/Core/Logger.h"
#include "Runtime/Core/Platform.h"
#include "Runtime/Core/Thread.h"
#include "Runtime/Services/IAdjust.h"
#include "Runtime/Services/IAppsFlyer.h"

#include <map>

namespace Ovra {

namespace {

// Starts and stops the package's native side and keeps at most one adapter per plugin interface in
// its table. SetNative comes first, then InitializePlugins, which builds the logger and bridge
// that CreatePlugin later passes to a factory. The factories come from SetFactories, and the
// host's hasNativeSide flag picks which of the two is used. All of it shares one static state,
// whose bridge pointer also marks whether the package is initialised.
struct PluginInfo {
    std::string name;
    PluginManager::PluginFactory deviceFactory;
    PluginManager::PluginFactory noDeviceFactory;
};

struct PluginManagerState {
    // The keys and names are fixed here, and the factories start empty until SetFactories fills
    // them. Shutdown leaves this table alone, so registered factories serve the next run too.
    std::map<std::type_index, PluginInfo> _pluginInfo{
        {typeid(IAdColony), {"AdColony", {}, {}}},
        {typeid(IAdjust), {"Adjust", {}, {}}},
        {typeid(IAdMob), {"AdMob", {}, {}}},
        {typeid(IAppsFlyer), {"AppsFlyer", {}, {}}},
        {typeid(IFacebookAds), {"FacebookAds", {}, {}}},
        {typeid(IIronSource), {"IronSource", {}, {}}},
        {typeid(IUnityAds), {"UnityAds", {}, {}}},
    };
    Internal::NativeBindings _native;
    std::map<std::type_index, std::shared_ptr<IPlugin>> _plugins;
    std::shared_ptr<ILogger> _logger;
    std::shared_ptr<Internal::MessageBridge> _bridge;
};

PluginManagerState& State() {
    static PluginManagerState state;
    return state;
}

const PluginInfo& InfoOf(std::type_index type) {
    const auto found = State()._pluginInfo.find(type);
    if (found == State()._pluginInfo.end()) {
        throw std::out_of_range("The plugin is not in the plugin table: " + Internal::SimpleTypeName(type));
    }
    return found->second;
}

} // namespace

void PluginManager::SetNative(Internal::NativeBindings native) {
    // Checked here so that start-up can use all three components without testing each one again.
    if (!native.pluginManager || !native.thread || !native.bridge) {
        throw std::invalid_argument(
            "The native side needs a plugin manager, a thread component and a bridge");
    }
    State()._native = std::move(native);
}

void PluginManager::InitializePlugins() {
    auto& state = State();
    // The bridge exists only between start-up and Shutdown, so a second call stops here and leaves
    // the running logger, bridge and thread component untouched.
    if (state._bridge) {
        Engine2D::Log::Warning("ovra: the plugins are already initialised");
        return;
    }
    if (!state._native.bridge) {
        throw std::runtime_error("No native side is set for the plugins");
    }
    state._logger = std::make_shared<Internal::Logger>("ovra");
    state._native.pluginManager->SetActivity(state._native.activity);
    state._native.pluginManager->InitializePlugins(VERSION);
    state._bridge = Internal::MessageBridge::Create(state._native.bridge);
    // Initialize takes no argument, so the component has to be set before it is called.
    Internal::Thread::SetImpl(state._native.thread);
    Internal::Thread::Initialize();
    Platform::Initialize(state._bridge);
}

void PluginManager::Shutdown() {
    auto& state = State();
    // Deliveries stop first: once the main thread is forgotten a late message would run package and game
    // code on the native thread.
    if (state._bridge) {
        state._bridge->Close();
    }
    state._plugins.clear();
    Platform::Reset();
    state._bridge.reset();
    Internal::Thread::Reset();
    Internal::Thread::SetImpl(nullptr);
    state._logger.reset();
    // The native side goes with the run; a later run hands over its own.
    state._native = {};
}

bool PluginManager::IsInitialized() {
    return State()._bridge != nullptr;
}

void PluginManager::SetFactories(std::type_index type, PluginFactory device, PluginFactory noDevice) {
    const auto found = State()._pluginInfo.find(type);
    if (found == State()._pluginInfo.end()) {
        throw std::out_of_range("The plugin is not in the plugin table: " + Internal::SimpleTypeName(type));
    }
    // Affects later builds only: an adapter already in the plugin table stays and is still
    // returned by CreatePlugin.
    found->second.deviceFactory = std::move(device);
    found->second.noDeviceFactory = std::move(noDevice);
}

std::shared_ptr<IPlugin> PluginManager::CreatePlugin(std::type_index type) {
    auto& state = State();
    // An adapter that already exists is returned before any other check, so repeated requests
    // share one object and the native side hears "addPlugin" once for it.
    if (const auto existing = state._plugins.find(type); existing != state._plugins.end()) {
        return existing->second;
    }
    const PluginInfo& info = InfoOf(type);
    if (!state._bridge) {
        throw std::runtime_error("Plugin " + info.name + " is requested before the plugins are initialised");
    }
    // Only the chosen factory has to be set; an empty one for the other kind of host does not
    // matter.
    const auto& factory = state._native.hasNativeSide ? info.deviceFactory : info.noDeviceFactory;
    if (!factory) {
        throw std::runtime_error("No adapter is available for plugin " + info.name);
    }
    const std::string name = info.name;
    // The native side learns of the plugin before its adapter is built, so the factory can already
    // rely on "addPlugin" having been sent.
    state._native.pluginManager->AddPlugin(name);
    // Captures the type and name by value and looks the state up when it runs, so it holds no
    // reference to the adapter. After Shutdown the native manager is null and the message is
    // skipped; erasing an absent type does nothing. After a normal run the next CreatePlugin
    // builds a new adapter.
    auto destroyer = [type, name] {
        if (State()._native.pluginManager) {
            State()._native.pluginManager->RemovePlugin(name);
        }
        State()._plugins.erase(type);
    };
    auto plugin = factory(state._bridge, state._logger, destroyer);
    state._plugins[type] = plugin;
    return plugin;
}

std::shared_ptr<IMessageBridge> PluginManager::Bridge() {
    return State()._bridge;
}

std::shared_ptr<ILogger> PluginManager::Logger() {
    return State()._logger;
}

} // namespace Ovra
