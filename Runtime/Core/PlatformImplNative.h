// Device queries answered by the native side over the message bridge.
#pragma once

#include "Runtime/Bridge/IMessageBridge.h"
#include "Runtime/Core/IPlatformImpl.h"

#include <memory>

namespace Ovra::Internal {

class PlatformImplNative final : public IPlatformImpl {
public:
    explicit PlatformImplNative(std::shared_ptr<IMessageBridge> bridge) : _bridge(std::move(bridge)) {}
    std::string GetSha1Signature() override;
    ViewSize GetViewSize() override;
    // Whichever comes first: the native answer, or false once `timeOut` seconds have passed.
    Task<bool> TestConnection(const std::string& hostName, float timeOut) override;

private:
    std::shared_ptr<IMessageBridge> _bridge;
};

} // namespace Ovra::Internal
