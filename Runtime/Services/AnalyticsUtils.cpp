// Member-declared event parameters.
#include "Runtime/Services/AnalyticsUtils.h"

#include "Runtime/Services/DynamicAnalyticsEvent.h"

namespace Ovra {

// Collects an event's parameters by handing it a list that writes straight into the result, so the
// order of Add calls becomes the order sent, and turns ad enumerations into text values.
AnalyticsParameters AnalyticsUtils::ParseParameter(const DynamicAnalyticsEvent& analyticsEvent) {
    AnalyticsParameters parameters;
    DynamicAnalyticsEvent::ParameterList members(parameters);
    analyticsEvent.DeclareParameters(members);
    return parameters;
}

std::string AnalyticsUtils::ParseAdFormat(AdFormat format) {
    switch (format) {
    case AdFormat::AppOpen:
    case AdFormat::Interstitial:
    case AdFormat::RewardedInterstitial:
    case AdFormat::Rewarded:
        return EnumNames::SnakeCase(ToString(format));
    default:
        return "null";
    }
}

std::string AnalyticsUtils::ParseAdResult(AdResult result) {
    const auto name = ToString(result);
    // "null" is passed through as it is; other names go through the same snake-case conversion as
    // ad formats.
    return name == "null" ? std::string(name) : EnumNames::SnakeCase(name);
}

} // namespace Ovra
