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

std::string AnalyticsUtils::ParseAdFormat(AdFormat format) {
    switch (format) {
    case AdFormat::AppOpen:
        return "app_open";
    case AdFormat::Interstitial:
        return "interstitial";
    case AdFormat::RewardedInterstitial:
        return "rewarded_interstitial";
    case AdFormat::Rewarded:
        return "rewarded";
    default:
        return "null";
    }
}

std::string AnalyticsUtils::ParseAdResult(AdResult result) {
    switch (result) {
    case AdResult::Failed:
        return "failed";
    case AdResult::Canceled:
        return "canceled";
    case AdResult::Completed:
        return "completed";
    case AdResult::NotInitialized:
        return "not_initialized";
    case AdResult::NotConfigured:
        return "not_configured";
    case AdResult::Capped:
        return "capped";
    case AdResult::NoInternet:
        return "no_internet";
    case AdResult::NotLoaded:
        return "not_loaded";
    }
    return "null";
}

} // namespace Ovra
