// The analytics event of one full-screen show: "ovra_ad" with its format and result.
#pragma once

#include "Runtime/Ads/AdResult.h"
#include "Runtime/Ads/Objects/AdFormat.h"
#include "Runtime/Services/AnalyticsUtils.h"
#include "Runtime/Services/IAnalyticsEvent.h"

namespace Ovra {

// Carries one show's format and result to analytics as an event. Both are fixed at construction
// and kept as enums; Parameters turns them into strings through AnalyticsUtils each time it is
// called, under the keys "format" and "result".
class AdEvent final : public IAnalyticsEvent {
public:
    AdEvent(AdFormat format, AdResult result) : _format(format), _result(result) {}

    AdFormat Format() const { return _format; }
    AdResult Result() const { return _result; }

    std::string EventName() const override { return AnalyticsUtils::MakeLibraryEvent("ad"); }
    AnalyticsParameters Parameters() const override {
        return {{"format", AnalyticsUtils::ParseAdFormat(_format)},
                {"result", AnalyticsUtils::ParseAdResult(_result)}};
    }

private:
    AdFormat _format;
    AdResult _result;
};

} // namespace Ovra
