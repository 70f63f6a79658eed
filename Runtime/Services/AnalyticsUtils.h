// Reads the parameters of a member-declared event.
#pragma once

#include "Runtime/Services/AnalyticsValue.h"

namespace Ovra {

class DynamicAnalyticsEvent;

class AnalyticsUtils {
public:
    // Key -> current value for every declared member, in declaration order.
    static AnalyticsParameters ParseParameter(const DynamicAnalyticsEvent& analyticsEvent);
};

} // namespace Ovra
