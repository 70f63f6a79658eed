// Device queries facade.
#include "Runtime/Core/Platform.h"

#include "Runtime/Core/PlatformImplNative.h"

#include <stdexcept>

namespace Ovra {

namespace {

// Forwards static device queries to one process-wide implementation held in a function-local
// static. Initialize creates it over the given bridge and Reset destroys it; every query goes
// through Impl, which throws while there is none.
std::unique_ptr<Internal::IPlatformImpl>& Current() {
    static std::unique_ptr<Internal::IPlatformImpl> _impl;
    return _impl;
}

} // namespace

void Platform::Initialize(std::shared_ptr<IMessageBridge> bridge) {
    // A second call replaces the implementation and destroys the previous one.
    Current() = std::make_unique<Internal::PlatformImplNative>(std::move(bridge));
}

void Platform::Reset() {
    Current().reset();
}

Internal::IPlatformImpl& Platform::Impl() {
    if (!Current()) {
        throw std::runtime_error("Platform is used before the plugins are initialised");
    }
    return *Current();
}

std::string Platform::GetSha1Signature() {
    return Impl().GetSha1Signature();
}

Internal::ViewSize Platform::GetViewSize() {
    return Impl().GetViewSize();
}

Task<bool> Platform::TestConnection(const std::string& hostName, float timeOut) {
    return Impl().TestConnection(hostName, timeOut);
}

} // namespace Ovra
