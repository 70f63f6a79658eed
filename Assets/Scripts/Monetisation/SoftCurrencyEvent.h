// The "track_soft_currency" event: one side of a chip movement.
#pragma once

#include "Monetisation/TrackEvent.h"

#include <string>

namespace Dominoes {

// Adds the seven details of one side of a chip movement after the category that TrackEvent puts
// first, and sends them all, set or not.
class SoftCurrencyEvent final : public TrackEvent<Track::EventName::track_soft_currency> {
public:
    Track::Result result{};
    // Starts at zero, which is `sink_money` and not `not_set`; an event without a sink has to set
    // `not_set` itself. The same holds for `source_type` and `reason`.
    Track::SinkType sink_type{};
    Track::SourceType source_type{};
    Track::SoftCurrencyName soft_currency_name{};
    std::string value{};
    std::string id{};
    Track::ReasonSoftCurrency reason{};

protected:
    void DeclareDetails(ParameterList& members) const override {
        members.Add("result", result)
            .Add("sink_type", sink_type)
            .Add("source_type", source_type)
            .Add("soft_currency_name", soft_currency_name)
            .Add("value", value)
            .Add("id", id)
            .Add("reason", reason);
    }
};

} // namespace Dominoes
