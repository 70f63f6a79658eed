// The "track_reward" event: chips granted to the player.
#pragma once

#include "Monetisation/TrackEvent.h"

#include <cstdint>

namespace Dominoes {

class RewardEvent final : public TrackEvent<Track::EventName::track_reward> {
public:
    Track::SourceType source_type{};
    std::int32_t value{};

protected:
    void DeclareDetails(ParameterList& members) const override {
        members.Add("source_type", source_type).Add("value", value);
    }
};

} // namespace Dominoes
