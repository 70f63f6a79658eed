// The "track_mode" event: a mode chosen in the menu.
#pragma once

#include "Monetisation/TrackEvent.h"

#include <string>

namespace Dominoes {

class ModeEvent final : public TrackEvent<Track::EventName::track_mode> {
public:
    Track::Result result{};
    std::string game_mode{};

protected:
    void DeclareDetails(ParameterList& members) const override {
        members.Add("result", result).Add("game_mode", game_mode);
    }
};

} // namespace Dominoes
