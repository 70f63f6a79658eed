// Paced full-screen show.
#include "Runtime/Ads/Objects/GenericFullScreenAd.h"

#include "Runtime/Ads/Objects/ConnectionTest.h"
#include "Runtime/Core/TaskCombinators.h"

namespace Ovra {

namespace {
// Short enough not to hold up the game when the network is gone.
constexpr float CONNECTION_TIME_OUT = 0.2f;
// Gives a load started by the show a moment to finish.
constexpr double LOAD_GRACE_SECONDS = 0.1;
} // namespace

// Passes a show through a series of gates: the display capper, then Refusal with its connection
// and load checks, and then the inner ad. The object may go away during a wait, so both coroutines
// hold a lifetime watch and test it before they touch members again.
GenericFullScreenAd::GenericFullScreenAd(std::shared_ptr<IFullScreenAd> ad,
                                         std::shared_ptr<ICapper> displayCapper,
                                         std::shared_ptr<ICapper> loadCapper,
                                         std::shared_ptr<IRetrier> loadRetrier)
    : GenericAd(std::move(ad), std::move(loadCapper), std::move(loadRetrier)),
      _displayCapper(std::move(displayCapper)) {
    if (!_displayCapper) {
        throw std::invalid_argument("A paced full-screen ad needs a display capper");
    }
}

Task<std::optional<AdResult>> GenericFullScreenAd::Refusal() {
    const auto alive = Lifetime().Watch();
    bool connected = false;
    if (_ad->IsLoaded()) {
        connected = co_await Internal::ConnectionTest::Run(CONNECTION_TIME_OUT);
    } else {
        // This load is not awaited; its outcome is read through IsLoaded after the waits.
        Utils::NoAwait([this] { return Load(); });
        // The delay and the test are both created before the first wait, so the grace period can
        // overlap the test instead of being added to it.
        const auto grace = Delay(LOAD_GRACE_SECONDS);
        const auto test = Internal::ConnectionTest::Run(CONNECTION_TIME_OUT);
        co_await grace;
        connected = co_await test;
    }
    if (!connected) {
        co_return AdResult::NoInternet;
    }
    // The expiry test must stay first: it short-circuits, so _ad is not read through an object
    // that is gone.
    if (alive.expired() || !_ad->IsLoaded()) {
        co_return AdResult::NotLoaded;
    }
    co_return std::nullopt;
}

Task<AdResult> GenericFullScreenAd::Show() {
    if (_displayCapper->IsCapped()) {
        co_return AdResult::Capped;
    }
    const auto alive = Lifetime().Watch();
    if (const auto refusal = co_await Refusal()) {
        co_return *refusal;
    }
    if (alive.expired()) {
        co_return AdResult::NotLoaded;
    }
    const AdResult result = co_await _ad->Show();
    // The caller still gets the result when this ad went away during the show; the reload and the
    // cap are dropped.
    if (alive.expired()) {
        co_return result;
    }
    Utils::NoAwait([this] { return Load(); }); // ready for the next show
    if (result == AdResult::Completed) {
        _displayCapper->Cap();
    }
    co_return result;
}

} // namespace Ovra
