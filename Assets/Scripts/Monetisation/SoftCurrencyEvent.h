// The "track_soft_currency" event: one side of a chip movement.
#pragma once

#include "Monetisation/Track.h"
#include "Runtime/Services/DynamicAnalyticsEvent.h"

#include <cstdint>
#include <string>

namespace Dominoes {

class SoftCurrencyEvent final : public Ovra::DynamicAnalyticsEvent {
public:
    Track::Category category{};
    Track::Result result{};
    Track::SinkType sink_type{};
    Track::SourceType source_type{};
    Track::SoftCurrencyName soft_currency_name{};
    std::string value{};
    std::string id{};
    Track::ReasonSoftCurrency reason{};

    std::string EventName() const override { return "track_soft_currency"; }
    void DeclareParameters(ParameterList& members) const override {
        members.Add("category", std::string(Track::ToString(category)))
            .Add("result", std::string(Track::ToString(result)))
            .Add("sink_type", std::string(Track::ToString(sink_type)))
            .Add("source_type", std::string(Track::ToString(source_type)))
            .Add("soft_currency_name", std::string(Track::ToString(soft_currency_name)))
            .Add("value", value)
            .Add("id", id)
            .Add("reason", std::string(Track::ToString(reason)));
    }
};

} // namespace Dominoes
