// The "track_bet_value" event: the stake of a game.
#pragma once

#include "Monetisation/Track.h"
#include "Runtime/Services/DynamicAnalyticsEvent.h"

#include <cstdint>
#include <string>

namespace Dominoes {

class BetValueEvent final : public Ovra::DynamicAnalyticsEvent {
public:
    Track::Category category{};
    Track::Result result{};
    std::int32_t bet_value{};

    std::string EventName() const override { return "track_bet_value"; }
    void DeclareParameters(ParameterList& members) const override {
        members.Add("category", std::string(Track::ToString(category)))
            .Add("result", std::string(Track::ToString(result)))
            .Add("bet_value", bet_value);
    }
};

} // namespace Dominoes
