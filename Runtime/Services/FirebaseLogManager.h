// Breadcrumbs to Firebase Crashlytics: lines written before the SDK is ready are queued and replayed.
#pragma once

#include "Runtime/Services/DeferredCalls.h"
#include "Runtime/Services/IFirebaseSdk.h"
#include "Runtime/Services/ILogManager.h"

#include <memory>
#include <optional>

namespace Ovra {

// Owned through std::shared_ptr (its start-up holds on to it).
class FirebaseLogManager final : public ILogManager, public std::enable_shared_from_this<FirebaseLogManager> {
public:
    using ServiceInterfaces = ServiceInterfaceList<ILogManager>;

    Task<bool> Initialize() override;
    void Destroy() override {}
    void Log(const std::string& message, const std::string& memberName, const std::string& sourceFilePath,
             int sourceLineNumber) override;

    bool IsInitialized() const { return _initialized; }

private:
    static Task<bool> InitializeImpl(std::shared_ptr<FirebaseLogManager> self);
    static Task<bool> StartImpl(std::shared_ptr<FirebaseLogManager> self);

    std::shared_ptr<IFirebaseSdk> _impl;
    Internal::DeferredCalls _pendingActions;
    std::optional<Task<bool>> _initializer;
    bool _initialized = false;
};

} // namespace Ovra
