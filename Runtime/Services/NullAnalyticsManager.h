// Analytics written as text lines to a log manager, for hosts without an analytics SDK.
#pragma once

#include "Runtime/Services/IAnalyticsManager.h"
#include "Runtime/Services/ILogManager.h"

#include <memory>
#include <optional>

namespace Ovra {

// Owned through std::shared_ptr (its start-up holds on to it).
class NullAnalyticsManager final : public IAnalyticsManager,
                                   public std::enable_shared_from_this<NullAnalyticsManager> {
public:
    using ServiceInterfaces = ServiceInterfaceList<IAnalyticsManager>;

    explicit NullAnalyticsManager(std::shared_ptr<ILogManager> logManager)
        : _logManager(std::move(logManager)) {}

    Task<bool> Initialize() override;
    void Destroy() override {}
    // Dropped, not queued, before the manager is initialised.
    void LogEvent(std::shared_ptr<const IAnalyticsEvent> analyticsEvent) override;

    // "[name] [key=value] ..." with the parameters in order.
    static std::string Describe(const IAnalyticsEvent& analyticsEvent);

private:
    static Task<bool> InitializeImpl(std::shared_ptr<NullAnalyticsManager> self);

    std::shared_ptr<ILogManager> _logManager;
    std::optional<Task<bool>> _initializer;
    bool _initialized = false;
};

} // namespace Ovra
