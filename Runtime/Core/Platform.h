// Device queries for the package: signing signature, view size, reachability.
#pragma once

#include "Runtime/Bridge/IMessageBridge.h"
#include "Runtime/Core/IPlatformImpl.h"

#include <memory>
#include <string>

namespace Ovra {

class Platform {
public:
    static void Initialize(std::shared_ptr<IMessageBridge> bridge);
    static void Reset();
    // Empty when the native side reports no signature. Each query throws std::runtime_error before
    // Initialize.
    static std::string GetSha1Signature();
    static Internal::ViewSize GetViewSize();
    static Task<bool> TestConnection(const std::string& hostName, float timeOut);

private:
    static Internal::IPlatformImpl& Impl();
};

} // namespace Ovra
