// Conversion counters and events.
#include "Monetisation/EventConversionManager.h"

#include "Data/StoreKeys.h"
#include "Engine2D/BoundedJson.h"
#include "Engine2D/KeyValueStore.h"
#include "Engine2D/Log.h"
#include "Monetisation/FirebaseAnalyticsAgent.h"
#include "Monetisation/Track.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace Dominoes {

namespace {

using Keys = ::StoreKeys;

// Sends conversion events to analytics and keeps two stored counters, one of watched ads and one
// of purchases. A counted event raises its counter, sends a further or sole event when the new
// count is a milestone, and saves the record. The other events are sent without counting. Load has
// to run before the first counted event, because the counters start at zero and a counted event
// saves over the stored record.
void Send(Track::Conversion conversion) {
    FirebaseAnalyticsAgent::instance().TrackConversion(std::string(Track::ToString(conversion)));
}

// The counters stop at the 32-bit limit instead of wrapping round.
std::int32_t CountOneMore(std::int32_t& counter) {
    // Tested before adding, because signed overflow is undefined behaviour in C++.
    if (counter < std::numeric_limits<std::int32_t>::max()) {
        ++counter;
    }
    return counter;
}

// Matches by equality, not by threshold: with the milestones 1, 2, 5, 10 and 20, a count of 5
// matches and 6 does not. As counts rise by one, a milestone is not skipped.
template <std::size_t N>
bool IsMilestone(const std::array<std::int32_t, N>& milestones, std::int32_t count) {
    return std::find(milestones.begin(), milestones.end(), count) != milestones.end();
}

// Missing members read as 0; anything else malformed makes the record unreadable.
std::optional<ConversionData> Parse(const std::string& text) {
    const auto document = Engine2D::BoundedJson::Parse<nlohmann::json>(text, nullptr);
    if (!document || !document->is_object()) {
        return std::nullopt;
    }
    // Filled locally, so a record refused at its second member leaves the live counters untouched.
    ConversionData data;
    for (auto [name, target] :
         {std::pair{"NumWatchAd", &data.NumWatchAd}, std::pair{"NumPurchase", &data.NumPurchase}}) {
        const auto found = document->find(name);
        if (found == document->end()) {
            continue;
        }
        // The range is tested before the conversion, which would otherwise narrow silently:
        // 3000000000 is an integer but exceeds 2147483647, so it refuses the record.
        if (!found->is_number_integer() || *found < INT32_MIN || *found > INT32_MAX) {
            return std::nullopt;
        }
        *target = found->get<std::int32_t>();
    }
    return data;
}

} // namespace

ConversionData& EventConversionManager::Data() {
    static ConversionData data;
    return data;
}

void EventConversionManager::Load() {
    auto& store = Engine2D::KeyValueStore::Current();
    const std::string text = store.GetString(Keys::conversion_manager, "{}");
    // The default text stands for a missing record, so a missing one and a stored empty object
    // both go on to the older counters without a warning.
    if (text != "{}") {
        if (const auto data = Parse(text)) {
            Data() = *data;
            return;
        }
        Engine2D::Log::Warning("EventConversionManager: the stored conversion_manager cannot be read; "
                               "counting again from the older counters");
    }
    // Saving at once writes the older counts into the new record, so the next Load reads them from
    // there and no longer needs the older keys.
    Data().NumWatchAd = store.GetInt(Keys::conversion_watch_ad_n_times, 0);
    Data().NumPurchase = store.GetInt(Keys::conversion_purchase_n_times, 0);
    Save();
}

void EventConversionManager::Save() {
    const nlohmann::ordered_json record = {{"NumWatchAd", Data().NumWatchAd},
                                           {"NumPurchase", Data().NumPurchase}};
    Engine2D::KeyValueStore::Current().SetString(Keys::conversion_manager, record.dump());
}

void EventConversionManager::TrackWatchAd() {
    Send(Track::Conversion::conversion_watched_ad);
    // The plain event goes out for each watched ad; the fifth one also sends the same name
    // followed by "_5_times".
    const std::int32_t count = CountOneMore(Data().NumWatchAd);
    if (IsMilestone(conversion_n_watched, count)) {
        FirebaseAnalyticsAgent::instance().TrackConversion(
            fmt::format("{0}_{1}_times", Track::ToString(Track::Conversion::conversion_watched_ad), count));
    }
    Save();
}

void EventConversionManager::TrackPurchase() {
    // Unlike a watched ad, a purchase has no plain event: the third sends
    // "conversion_3_purchased", the second only raises the counter.
    const std::int32_t count = CountOneMore(Data().NumPurchase);
    if (IsMilestone(conversion_n_purchased, count)) {
        FirebaseAnalyticsAgent::instance().TrackConversion(fmt::format("conversion_{0}_purchased", count));
    }
    Save();
}

void EventConversionManager::TrackClickAd() {
    Send(Track::Conversion::conversion_clicked_ad);
}

void EventConversionManager::TrackShowInterstitial() {
    Send(Track::Conversion::conversion_showed_interstitial);
}

void EventConversionManager::TrackVisitedIapShopDialog() {
    Send(Track::Conversion::conversion_visited_iap_shop_dialog);
}

void EventConversionManager::TrackNotEnoughCoin() {
    Send(Track::Conversion::conversion_showed_dialog_not_enough_coin);
}

} // namespace Dominoes
