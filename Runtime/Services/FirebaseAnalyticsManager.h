// Analytics through Firebase: events logged before the SDK is ready are queued and replayed in order.
#pragma once

#include "Runtime/Services/DeferredCalls.h"
#include "Runtime/Services/FirebaseAnalyticsImpl.h"
#include "Runtime/Services/IAnalyticsManager.h"

#include <memory>
#include <optional>

namespace Ovra {

// Owned through std::shared_ptr (its start-up holds on to it).
class FirebaseAnalyticsManager final : public IAnalyticsManager,
                                       public std::enable_shared_from_this<FirebaseAnalyticsManager> {
public:
    using ServiceInterfaces = ServiceInterfaceList<IAnalyticsManager>;

    // Yields true within about a second; the manager becomes ready whenever the SDK does.
    Task<bool> Initialize() override;
    void Destroy() override {}
    void LogEvent(std::shared_ptr<const IAnalyticsEvent> analyticsEvent) override;

    bool IsInitialized() const { return _initialized; }

private:
    static Task<bool> InitializeImpl(std::shared_ptr<FirebaseAnalyticsManager> self);
    static Task<bool> StartImpl(std::shared_ptr<FirebaseAnalyticsManager> self);

    std::optional<Internal::FirebaseAnalyticsImpl> _impl;
    Internal::DeferredCalls _pendingActions;
    std::optional<Task<bool>> _initializer;
    bool _initialized = false;
};

} // namespace Ovra
