// The "track_iap" event: a purchase, reported as a money sink and a chip source.
#pragma once

#include "Monetisation/TrackEvent.h"

#include <string>

namespace Dominoes {

class IAPEvent final : public TrackEvent<Track::EventName::track_iap> {
public:
    Track::IAP result{};
    Track::SinkType sink_type{};
    Track::SourceType source_type{};
    std::string iapName{};
    std::string value{};
    std::string id{};
    Track::ReasonIAP reason{};

protected:
    void DeclareDetails(ParameterList& members) const override {
        members.Add("result", result)
            .Add("sink_type", sink_type)
            .Add("source_type", source_type)
            .Add("iapName", iapName)
            .Add("value", value)
            .Add("id", id)
            .Add("reason", reason);
    }
};

} // namespace Dominoes
