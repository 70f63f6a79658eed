// The game's analytics events.
#include "Monetisation/FirebaseAnalyticsAgent.h"

#include "Engine2D/Log.h"
#include "Monetisation/AdsEvent.h"
#include "Monetisation/AppInfoEvent.h"
#include "Monetisation/BetValueEvent.h"
#include "Monetisation/IAPEvent.h"
#include "Monetisation/ModeEvent.h"
#include "Monetisation/PlayEvent.h"
#include "Monetisation/RewardEvent.h"
#include "Monetisation/SoftCurrencyEvent.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Services/FirebaseRuntime.h"
#include "Runtime/Services/IAnalyticsManager.h"

namespace Dominoes {

namespace {

// Turns the game's tracking calls into event objects and hands them to the analytics manager found
// through the service locator. Most Track methods take one path: leave unless Initialize has run,
// fill a new event, pass it to Send. TrackChipPair goes through TrackSoftCurrency, TrackConversion
// talks to the Firebase SDK directly, and TrackAppInfo skips the check. The one agent behind
// instance() holds just the initialized flag, so Initialize has to come first or the checked calls
// are dropped silently.
std::string GameModeName(GameConfigs::GameMode mode) {
    switch (mode) {
    case GameConfigs::GameMode::AllFives:
        return "AllFives";
    case GameConfigs::GameMode::Block:
        return "Block";
    case GameConfigs::GameMode::Draw:
        return "Draw";
    }
    // A value without a case goes out as its number, so 7 would be reported as "7"; a new mode
    // needs its own case to get a name.
    return std::to_string(static_cast<std::int32_t>(mode));
}

} // namespace

// The agent is built on the first call, and the language makes sure this happens once even when
// threads race for it.
FirebaseAnalyticsAgent& FirebaseAnalyticsAgent::instance() {
    static FirebaseAnalyticsAgent agent;
    return agent;
}

void FirebaseAnalyticsAgent::Send(std::shared_ptr<const Ovra::IAnalyticsEvent> analyticsEvent) const {
    try {
        // The manager is looked up afresh for each event and nothing is queued here, so an event
        // whose lookup or logging throws is logged as a warning and not tried again.
        Ovra::ServiceLocator::Resolve<Ovra::IAnalyticsManager>()->LogEvent(std::move(analyticsEvent));
    } catch (const std::exception& e) {
        // Analytics never stops the game.
        Engine2D::Log::Warning(std::string("FirebaseAnalyticsAgent: event not sent: ") + e.what());
    }
}

void FirebaseAnalyticsAgent::TrackPlay(Track::Category category, Track::PlayResult result,
                                       std::string_view difficulty) {
    // Before Initialize the event is dropped, not kept for later.
    if (!initialized) {
        return;
    }
    auto e = std::make_shared<PlayEvent>();
    e->category = category;
    e->result = result;
    e->difficulty = difficulty;
    Send(e);
}

void FirebaseAnalyticsAgent::TrackSoftCurrency(Track::Category category, Track::Result result,
                                               Track::SinkType sink_type, Track::SourceType source_type,
                                               Track::SoftCurrencyName soft_currency_name, std::int32_t value,
                                               const std::string& id,
                                               Track::ReasonSoftCurrency reasonSoftCurrency) {
    if (!initialized) {
        return;
    }
    auto e = std::make_shared<SoftCurrencyEvent>();
    e->category = category;
    e->result = result;
    e->sink_type = sink_type;
    e->source_type = source_type;
    e->soft_currency_name = soft_currency_name;
    // The amount travels as text in this event: 500 is sent as "500" and -500 as "-500".
    e->value = std::to_string(value);
    e->id = id;
    e->reason = reasonSoftCurrency;
    Send(e);
}

void FirebaseAnalyticsAgent::TrackChipPair(Track::Category category, Track::Result result,
                                           Track::SinkType sink_type, std::int32_t sinkValue,
                                           Track::SourceType source_type, std::int32_t sourceValue,
                                           Track::ReasonSoftCurrency reason, const std::string& id) {
    // No initialized check is needed here, since TrackSoftCurrency makes it for each half. With
    // sinkValue 100 and sourceValue 180 the first event carries "100" and no source, the second
    // "180" and no sink.
    TrackSoftCurrency(category, result, sink_type, Track::SourceType::not_set, Track::SoftCurrencyName::chip,
                      sinkValue, id, reason);
    TrackSoftCurrency(category, result, Track::SinkType::not_set, source_type, Track::SoftCurrencyName::chip,
                      sourceValue, id, reason);
}

void FirebaseAnalyticsAgent::TrackIAP(Track::Category category, Track::IAP result, const std::string& iapName,
                                      std::int32_t value, const std::string& id, Track::ReasonIAP reasonIAP) {
    if (!initialized) {
        return;
    }
    // Capturing by reference holds because the lambda is used only before this method returns.
    // Each call makes a new event, so filling the second cannot change the first, which has
    // already been handed over.
    auto event = [&](Track::SinkType sink, Track::SourceType source, std::string amount) {
        auto e = std::make_shared<IAPEvent>();
        e->category = category;
        e->result = result;
        e->sink_type = sink;
        e->source_type = source;
        e->iapName = iapName;
        e->value = std::move(amount);
        e->id = id;
        e->reason = reasonIAP;
        return e;
    };
    // The money side carries a fixed "1", not the price. A value of 5000 therefore gives "1" here
    // and "5000" in the chip event below, both under the same id.
    Send(event(Track::SinkType::sink_money, Track::SourceType::not_set, "1"));
    Send(event(Track::SinkType::not_set, Track::SourceType::source_chip, std::to_string(value)));
}

void FirebaseAnalyticsAgent::TrackWatch(Track::Category category, Track::AdFormat ad_format,
                                        Track::AdResult ad_result) {
    if (!initialized) {
        return;
    }
    auto e = std::make_shared<AdsEvent>();
    e->category = category;
    e->ad_format = ad_format;
    e->ad_result = ad_result;
    Send(e);
}

void FirebaseAnalyticsAgent::TrackReward(Track::Category category, std::int32_t value) {
    if (!initialized) {
        return;
    }
    auto e = std::make_shared<RewardEvent>();
    e->category = category;
    // Rewards are reported as a chip source whatever the category, so the caller passes only the
    // amount.
    e->source_type = Track::SourceType::source_chip;
    e->value = value;
    Send(e);
}

void FirebaseAnalyticsAgent::TrackMode(Track::Category category, Track::Result result,
                                       GameConfigs::GameMode game_mode) {
    if (!initialized) {
        return;
    }
    auto e = std::make_shared<ModeEvent>();
    e->category = category;
    e->result = result;
    e->game_mode = GameModeName(game_mode);
    Send(e);
}

void FirebaseAnalyticsAgent::TrackBetValue(Track::Category category, Track::Result result,
                                           std::int32_t bet_value) {
    if (!initialized) {
        return;
    }
    auto e = std::make_shared<BetValueEvent>();
    e->category = category;
    e->result = result;
    e->bet_value = bet_value;
    Send(e);
}

void FirebaseAnalyticsAgent::TrackConversion(const std::string& eventName) {
    if (!initialized) {
        return;
    }
    // This goes round Send and the analytics manager. When Find gives no SDK the event is dropped
    // without a log line.
    if (const auto sdk = Ovra::FirebaseRuntime::Find()) {
        sdk->LogEvent(eventName, {});
    }
}

// There is no initialized check, so this also works before Initialize; copying the check from the
// neighbouring methods would silence those early calls.
void FirebaseAnalyticsAgent::TrackAppInfo(const std::string& sha1) {
    auto e = std::make_shared<AppInfoEvent>();
    e->sha1 = sha1;
    Send(e);
}

} // namespace Dominoes
