// The analytics service interface, registered as "OvraIAnalyticsManager".
#pragma once

#include "Runtime/Core/IService.h"
#include "Runtime/Core/ServiceAttribute.h"
#include "Runtime/Services/IAnalyticsEvent.h"

#include <memory>
#include <stdexcept>

namespace Ovra {

class IAnalyticsManager : public virtual IService {
public:
    // Every real manager overrides this; the default only serves registry-only stand-ins and says so loudly.
    virtual void LogEvent(std::shared_ptr<const IAnalyticsEvent> analyticsEvent) {
        (void)analyticsEvent;
        throw std::logic_error("This analytics service does not log events");
    }
};

template <>
struct ServiceAttribute<IAnalyticsManager> {
    static constexpr std::string_view Name = "OvraIAnalyticsManager";
};

} // namespace Ovra
