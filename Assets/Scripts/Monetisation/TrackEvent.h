// What every "track_*" event of the game shares: its name from Track::EventName, and the category of the
// screen it comes from as its first parameter.
#pragma once

#include "Monetisation/Track.h"
#include "Runtime/Services/DynamicAnalyticsEvent.h"

#include <string>

namespace Dominoes {

template <Track::EventName name>
class TrackEvent : public Ovra::DynamicAnalyticsEvent {
public:
    Track::Category category{};

    std::string EventName() const final { return std::string(Track::ToString(name)); }
    void DeclareParameters(ParameterList& members) const final {
        DeclareDetails(members.Add("category", category));
    }

protected:
    // The event's own parameters, in the order they follow the category.
    virtual void DeclareDetails(ParameterList& members) const = 0;
};

} // namespace Dominoes
