// The "track_iap" event: a purchase, reported as a money sink and a chip source.
#pragma once

#include "Monetisation/Track.h"
#include "Runtime/Services/DynamicAnalyticsEvent.h"

#include <cstdint>
#include <string>

namespace Dominoes {

class IAPEvent final : public Ovra::DynamicAnalyticsEvent {
public:
    Track::Category category{};
    Track::IAP result{};
    Track::SinkType sink_type{};
    Track::SourceType source_type{};
    std::string iapName{};
    std::string value{};
    std::string id{};
    Track::ReasonIAP reason{};

    std::string EventName() const override { return "track_iap"; }
    void DeclareParameters(ParameterList& members) const override {
        members.Add("category", std::string(Track::ToString(category)))
            .Add("result", std::string(Track::ToString(result)))
            .Add("sink_type", std::string(Track::ToString(sink_type)))
            .Add("source_type", std::string(Track::ToString(source_type)))
            .Add("iapName", iapName)
            .Add("value", value)
            .Add("id", id)
            .Add("reason", std::string(Track::ToString(reason)));
    }
};

} // namespace Dominoes
