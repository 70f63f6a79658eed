// The "track_reward" event: chips granted to the player.
#pragma once

#include "Monetisation/Track.h"
#include "Runtime/Services/DynamicAnalyticsEvent.h"

#include <cstdint>
#include <string>

namespace Dominoes {

class RewardEvent final : public Ovra::DynamicAnalyticsEvent {
public:
    Track::Category category{};
    Track::SourceType source_type{};
    std::int32_t value{};

    std::string EventName() const override { return "track_reward"; }
    void DeclareParameters(ParameterList& members) const override {
        members.Add("category", std::string(Track::ToString(category)))
            .Add("source_type", std::string(Track::ToString(source_type)))
            .Add("value", value);
    }
};

} // namespace Dominoes
