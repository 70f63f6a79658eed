// The game's analytics front: turns the game's calls into events for the services package's analytics.
#pragma once

#include "Data/GameConfigs.h"
#include "Monetisation/Track.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Ovra {
class IAnalyticsEvent;
}

namespace Dominoes {

class FirebaseAnalyticsAgent {
public:
    static FirebaseAnalyticsAgent& instance();

    // Until this runs only TrackAppInfo sends anything.
    void Initialize() { initialized = true; }
    bool IsInitialized() const { return initialized; }

    // `difficulty`, when given, names the opponent the player chose.
    void TrackPlay(Track::Category category, Track::PlayResult result, std::string_view difficulty = {});
    void TrackSoftCurrency(Track::Category category, Track::Result result, Track::SinkType sink_type,
                           Track::SourceType source_type, Track::SoftCurrencyName soft_currency_name,
                           std::int32_t value, const std::string& id,
                           Track::ReasonSoftCurrency reasonSoftCurrency);
    // A chip movement: the sink event, then the source event, with one id.
    void TrackChipPair(Track::Category category, Track::Result result, Track::SinkType sink_type,
                       std::int32_t sinkValue, Track::SourceType source_type, std::int32_t sourceValue,
                       Track::ReasonSoftCurrency reason, const std::string& id);
    void TrackIAP(Track::Category category, Track::IAP result, const std::string& iapName, std::int32_t value,
                  const std::string& id, Track::ReasonIAP reasonIAP);
    void TrackWatch(Track::Category category, Track::AdFormat ad_format, Track::AdResult ad_result);
    void TrackReward(Track::Category category, std::int32_t value);
    void TrackMode(Track::Category category, Track::Result result, GameConfigs::GameMode game_mode);
    void TrackBetValue(Track::Category category, Track::Result result, std::int32_t bet_value);
    // Straight to the Firebase SDK, without parameters.
    void TrackConversion(const std::string& eventName);
    void TrackAppInfo(const std::string& sha1);

    // For tests: back to the state of a fresh run.
    void Reset() { initialized = false; }

private:
    FirebaseAnalyticsAgent() = default;
    void Send(std::shared_ptr<const Ovra::IAnalyticsEvent> analyticsEvent) const;

    bool initialized = false;
};

} // namespace Dominoes
