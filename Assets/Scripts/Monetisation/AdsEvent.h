// The "track_ad" event: an ad request and its outcome.
#pragma once

#include "Monetisation/Track.h"
#include "Runtime/Services/DynamicAnalyticsEvent.h"

#include <cstdint>
#include <string>

namespace Dominoes {

class AdsEvent final : public Ovra::DynamicAnalyticsEvent {
public:
    Track::Category category{};
    Track::AdFormat ad_format{};
    Track::AdResult ad_result{};

    std::string EventName() const override { return "track_ad"; }
    void DeclareParameters(ParameterList& members) const override {
        members.Add("category", std::string(Track::ToString(category)))
            .Add("ad_format", std::string(Track::ToString(ad_format)))
            .Add("ad_result", std::string(Track::ToString(ad_result)));
    }
};

} // namespace Dominoes
