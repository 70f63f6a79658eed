// An analytics event: its name and its parameters.
#pragma once

#include "Runtime/Services/AnalyticsValue.h"

#include <string>

namespace Ovra {

class IAnalyticsEvent {
public:
    virtual ~IAnalyticsEvent() = default;
    virtual std::string EventName() const = 0;
    virtual AnalyticsParameters Parameters() const = 0;
};

} // namespace Ovra
