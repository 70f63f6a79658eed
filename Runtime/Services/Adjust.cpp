// Adjust calls over the bridge.
#include "Runtime/Services/Adjust.h"

#include "Runtime/Bridge/JsonWriter.h"
#include "Runtime/Core/PluginManager.h"

namespace Ovra {

// Passes Adjust calls to the native side as named bridge messages, with the whole configuration
// packed into one JSON object whose enums travel as integers. RegisterFactories hands the plugin
// table two makers: one builds this adapter from the bridge, logger and destroyer it is given, the
// other ignores them. The constructor logs at once, so the logger must not be null.
Adjust::Adjust(std::shared_ptr<IMessageBridge> bridge, std::shared_ptr<ILogger> logger,
               std::function<void()> destroyer)
    : _bridge(std::move(bridge)), _logger(std::move(logger)), _destroyer(std::move(destroyer)) {
    _logger->Debug("Adjust: constructor");
}

void Adjust::Initialize(const AdjustConfig& config) {
    // The app token is a secret: it goes to the SDK only, never to a log.
    _bridge->Call("AdjustBridgeInitialize",
                  Internal::JsonWriter()
                      .String("token", config.Token())
                      .Int("environment", static_cast<std::int32_t>(config.Environment()))
                      .Int("logLevel", static_cast<std::int32_t>(config.LogLevel()))
                      .Bool("eventBufferingEnabled", config.EventBufferingEnabled())
                      .ToString());
}

void Adjust::SetPushToken(const std::string& token) {
    // The token is the whole message body, with no JSON around it.
    _bridge->Call("AdjustBridgeSetPushToken", token);
}

void Adjust::RegisterFactories() {
    PluginManager::SetFactories<IAdjust>(
        [](auto bridge, auto logger, auto destroyer) {
            return std::make_shared<Adjust>(std::move(bridge), std::move(logger), std::move(destroyer));
        },
        [](auto, auto, auto) { return std::make_shared<AdjustImplEditor>(); });
}

} // namespace Ovra
