// The analytics service interface, registered as "OvraIAnalyticsManager".
#pragma once

#include "Runtime/Core/IService.h"
#include "Runtime/Core/ServiceAttribute.h"

namespace Ovra {

// Its operations arrive with the analytics service itself; the registry only needs the name.
class IAnalyticsManager : public virtual IService {};

template <>
struct ServiceAttribute<IAnalyticsManager> {
    static constexpr std::string_view Name = "OvraIAnalyticsManager";
};

} // namespace Ovra
