// Native side selection.
#include "Native/NativeSide.h"

#include "Native/DesktopPluginManager.h"
#include "Native/DesktopThread.h"
#include "Native/SilentMessageBridge.h"

namespace Native {

std::optional<NativeSideKind> NativeSide::ParseKind(std::string_view setting) {
    if (setting == "desktop") {
        return NativeSideKind::Desktop;
    }
    if (setting == "none") {
        return NativeSideKind::None;
    }
    return std::nullopt;
}

NativeSide NativeSide::Create(NativeSideKind kind, DesktopOptions options) {
    NativeSide side;
    side._recorder = std::make_shared<MessageRecorder>();
    side._bindings.pluginManager = std::make_shared<DesktopPluginManager>(side._recorder);
    side._bindings.thread = std::make_shared<DesktopThread>(side._recorder);
    side._bindings.activity = "Dominoes";
    if (kind == NativeSideKind::Desktop) {
        side._desktop = std::make_shared<DesktopMessageBridge>(side._recorder, std::move(options));
        side._bindings.bridge = side._desktop;
        side._bindings.hasNativeSide = true;
    } else {
        side._bindings.bridge = std::make_shared<SilentMessageBridge>(side._recorder);
        side._bindings.hasNativeSide = false;
    }
    return side;
}

} // namespace Native
