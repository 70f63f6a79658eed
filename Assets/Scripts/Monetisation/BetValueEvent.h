// The "track_bet_value" event: the stake of a game.
#pragma once

#include "Monetisation/TrackEvent.h"

#include <cstdint>

namespace Dominoes {

class BetValueEvent final : public TrackEvent<Track::EventName::track_bet_value> {
public:
    Track::Result result{};
    std::int32_t bet_value{};

protected:
    void DeclareDetails(ParameterList& members) const override {
        members.Add("result", result).Add("bet_value", bet_value);
    }
};

} // namespace Dominoes
