// The "track_ad" event: an ad request and its outcome.
#pragma once

#include "Monetisation/TrackEvent.h"

namespace Dominoes {

class AdsEvent final : public TrackEvent<Track::EventName::track_ad> {
public:
    Track::AdFormat ad_format{};
    Track::AdResult ad_result{};

protected:
    void DeclareDetails(ParameterList& members) const override {
        members.Add("ad_format", ad_format).Add("ad_result", ad_result);
    }
};

} // namespace Dominoes
