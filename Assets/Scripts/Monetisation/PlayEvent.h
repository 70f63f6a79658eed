// The "track_play" event: the result of a match or hand.
#pragma once

#include "Monetisation/TrackEvent.h"

namespace Dominoes {

class PlayEvent final : public TrackEvent<Track::EventName::track_play> {
public:
    Track::PlayResult result{};
    // Empty outside the table.
    std::string difficulty;

protected:
    void DeclareDetails(ParameterList& members) const override {
        members.Add("result", result);
        if (!difficulty.empty()) {
            members.Add("difficulty", difficulty);
        }
    }
};

} // namespace Dominoes
