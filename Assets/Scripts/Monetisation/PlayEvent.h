// The "track_play" event: the result of a match or hand.
#pragma once

#include "Monetisation/Track.h"
#include "Runtime/Services/DynamicAnalyticsEvent.h"

#include <cstdint>
#include <string>

namespace Dominoes {

class PlayEvent final : public Ovra::DynamicAnalyticsEvent {
public:
    Track::Category category{};
    Track::PlayResult result{};
    // Empty outside the table.
    std::string difficulty;

    std::string EventName() const override { return "track_play"; }
    void DeclareParameters(ParameterList& members) const override {
        members.Add("category", std::string(Track::ToString(category)))
            .Add("result", std::string(Track::ToString(result)));
        if (!difficulty.empty()) {
            members.Add("difficulty", difficulty);
        }
    }
};

} // namespace Dominoes
