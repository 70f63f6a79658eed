// The "track_mode" event: a mode chosen in the menu.
#pragma once

#include "Monetisation/Track.h"
#include "Runtime/Services/DynamicAnalyticsEvent.h"

#include <cstdint>
#include <string>

namespace Dominoes {

class ModeEvent final : public Ovra::DynamicAnalyticsEvent {
public:
    Track::Category category{};
    Track::Result result{};
    std::string game_mode{};

    std::string EventName() const override { return "track_mode"; }
    void DeclareParameters(ParameterList& members) const override {
        members.Add("category", std::string(Track::ToString(category)))
            .Add("result", std::string(Track::ToString(result)))
            .Add("game_mode", game_mode);
    }
};

} // namespace Dominoes
