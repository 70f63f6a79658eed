// Member-declared event parameters.
#include "Runtime/Services/AnalyticsUtils.h"

#include "Runtime/Services/DynamicAnalyticsEvent.h"

namespace Ovra {

AnalyticsParameters AnalyticsUtils::ParseParameter(const DynamicAnalyticsEvent& analyticsEvent) {
    AnalyticsParameters parameters;
    DynamicAnalyticsEvent::ParameterList members(parameters);
    analyticsEvent.DeclareParameters(members);
    return parameters;
}

} // namespace Ovra
