// Reads the parameters of a member-declared event.
#pragma once

#include "Runtime/Ads/AdResult.h"
#include "Runtime/Ads/Objects/AdFormat.h"
#include "Runtime/Services/AnalyticsValue.h"

#include <string>

namespace Ovra {

class DynamicAnalyticsEvent;

class AnalyticsUtils {
public:
    // Key -> current value for every declared member, in declaration order.
    static AnalyticsParameters ParseParameter(const DynamicAnalyticsEvent& analyticsEvent);

    // The package's own events carry the "ovra_" prefix, apart from the game's.
    static std::string MakeLibraryEvent(const std::string& name) { return "ovra_" + name; }
    // The full-screen formats by their configuration ids; every other value is "null".
    static std::string ParseAdFormat(AdFormat format);
    static std::string ParseAdResult(AdResult result);
};

} // namespace Ovra
