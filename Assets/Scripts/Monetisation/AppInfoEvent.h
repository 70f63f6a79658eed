// The "track_app_info" event: the app's signing fingerprint, sent on first launch.
#pragma once

#include "Monetisation/Track.h"
#include "Runtime/Services/DynamicAnalyticsEvent.h"

#include <cstdint>
#include <string>

namespace Dominoes {

class AppInfoEvent final : public Ovra::DynamicAnalyticsEvent {
public:
    std::string sha1{};

    std::string EventName() const override { return "track_app_info"; }
    void DeclareParameters(ParameterList& members) const override { members.Add("sha1", sha1); }
};

} // namespace Dominoes
