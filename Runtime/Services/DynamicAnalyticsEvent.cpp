// Parameters of an event collected from its declared members.
#include "Runtime/Services/DynamicAnalyticsEvent.h"

#include "Runtime/Services/AnalyticsUtils.h"

namespace Ovra {

AnalyticsParameters DynamicAnalyticsEvent::Parameters() const {
    return AnalyticsUtils::ParseParameter(*this);
}

} // namespace Ovra
