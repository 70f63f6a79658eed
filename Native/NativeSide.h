// Chooses and builds the native side the services package talks to.
#pragma once

#include "Native/DesktopMessageBridge.h"
#include "Native/MessageRecorder.h"
#include "Runtime/Core/NativeBindings.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Native {

enum class NativeSideKind {
    // Answers like a device's SDKs, with events from its own thread.
    Desktop,
    // A host without a native side: empty answers, no events.
    None,
};

class NativeSide {
public:
    // "desktop" or "none"; anything else is not a kind.
    static std::optional<NativeSideKind> ParseKind(std::string_view setting);
    static NativeSide Create(NativeSideKind kind, DesktopOptions options = {});

    const Ovra::Internal::NativeBindings& Bindings() const { return _bindings; }
    const std::shared_ptr<MessageRecorder>& Recorder() const { return _recorder; }
    // The desktop transport, to add answers and send events; null for NativeSideKind::None.
    const std::shared_ptr<DesktopMessageBridge>& Desktop() const { return _desktop; }

private:
    Ovra::Internal::NativeBindings _bindings;
    std::shared_ptr<MessageRecorder> _recorder;
    std::shared_ptr<DesktopMessageBridge> _desktop;
};

} // namespace Native
