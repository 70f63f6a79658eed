// A simulated ad network.
#include "Native/Ads/SimulatedAdNetwork.h"

#include "Engine2D/Log.h"
#include "Runtime/Bridge/JsonReply.h"

namespace Native {

// Simulates an ad network whose loads and shows are settled by random draws and told through
// callbacks. Load puts a filled unit into the ready set and Show takes it out again, so one fill
// serves one show. Delayed steps go through Later, which hands the job the network only if it
// still exists. That rests on weak_from_this, so the object has to be owned by a shared_ptr, which
// this factory ensures. One mutex guards the settings, the random source, the ready set and the
// banners.
std::shared_ptr<SimulatedAdNetwork>
SimulatedAdNetwork::Create(std::string name, std::shared_ptr<DesktopMessageBridge> transport,
                           std::shared_ptr<IAdTimeline> timeline, std::shared_ptr<AdScreen> screen,
                           SimulatedNetworkSettings settings) {
    return std::shared_ptr<SimulatedAdNetwork>(new SimulatedAdNetwork(
        std::move(name), std::move(transport), std::move(timeline), std::move(screen), settings));
}

SimulatedAdNetwork::SimulatedAdNetwork(std::string name, std::shared_ptr<DesktopMessageBridge> transport,
                                       std::shared_ptr<IAdTimeline> timeline,
                                       std::shared_ptr<AdScreen> screen, SimulatedNetworkSettings settings)
    : _name(std::move(name)), _transport(std::move(transport)), _timeline(std::move(timeline)),
      _screen(std::move(screen)), _settings(settings), _random(settings.seed) {}

SimulatedNetworkSettings SimulatedAdNetwork::Settings() const {
    std::lock_guard lock(_lock);
    return _settings;
}

// Reseeds even when the seed is unchanged, so the sequence of draws starts over. Units already
// ready and placed banners stay as they are.
void SimulatedAdNetwork::SetSettings(SimulatedNetworkSettings settings) {
    std::lock_guard lock(_lock);
    _settings = settings;
    _random.Seed(settings.seed);
}

void SimulatedAdNetwork::Answer(const std::string& tag,
                                std::function<std::string(const std::string&)> answer) {
    _transport->SetSyncAnswer(
        tag, [weak = weak_from_this(), answer = std::move(answer)](const std::string& message) {
            // The temporary shared_ptr lives until the whole return expression is done, so the
            // network cannot go away while `answer` runs. Once it is gone the tag answers with an
            // empty string.
            return weak.lock() ? answer(message) : std::string();
        });
}

void SimulatedAdNetwork::Later(double delaySeconds, std::function<void(SimulatedAdNetwork&)> job) {
    // Weak: a job that comes due after the network is gone (the window closed mid-ad) does nothing.
    _timeline->After(delaySeconds, [weak = weak_from_this(), job = std::move(job)] {
        if (const auto self = weak.lock()) {
            job(*self);
        }
    });
}

// The body is parsed at once, so a bad request is dropped before anything is scheduled, while
// `answer` runs only when the delay is over.
void SimulatedAdNetwork::ReplyLater(const std::string& body, double delaySeconds,
                                    std::function<std::string(const std::string&)> answer) {
    std::string callbackTag;
    std::string message;
    try {
        const auto request = Ovra::Internal::JsonReply::Parse(body);
        callbackTag = request.RequiredString("callback_tag");
        message = request.String("message");
    } catch (const std::invalid_argument& e) {
        Engine2D::Log::Warning("Native: " + _name +
                               ": ignored a request without a callback tag: " + e.what());
        return;
    }
    Later(delaySeconds, [callbackTag, message, answer = std::move(answer)](SimulatedAdNetwork& self) {
        self.Send(callbackTag, answer(message));
    });
}

std::string SimulatedAdNetwork::StartReply(const std::string& body) {
    // One copy serves both latency and outcome, so a SetSettings call during the wait doesn't
    // change this start.
    const auto settings = Settings();
    ReplyLater(body, settings.initializeLatency,
               [ok = settings.initializeSucceeds](const std::string&) { return ok ? "true" : "false"; });
    return {};
}

bool SimulatedAdNetwork::IsReady(const std::string& unit) const {
    std::lock_guard lock(_lock);
    return _ready.contains(unit);
}

void SimulatedAdNetwork::Load(const std::string& unit, std::function<void(bool filled)> report) {
    // The latency is read at the request, but the fill rate only when the job comes due. A load
    // that doesn't fill leaves an earlier fill of the same unit in place.
    Later(Settings().loadLatency, [unit, report = std::move(report)](SimulatedAdNetwork& self) {
        bool filled = false;
        {
            std::lock_guard lock(self._lock);
            // With a fill rate of 0.9, a draw of 0.35 fills and one of 0.95 does not.
            filled = self._random.Value() < self._settings.fillRate;
            if (filled) {
                self._ready.insert(unit);
            }
        }
        // Called after the lock is released, since `report` may ask IsReady, which takes the same
        // non-recursive mutex.
        report(filled);
    });
}

void SimulatedAdNetwork::Show(const std::string& unit, const std::string& kind, bool rewarded,
                              ShowEvents events) {
    bool ready = false;
    float draw = 0.0f;
    bool clicked = false;
    SimulatedNetworkSettings settings;
    {
        std::lock_guard lock(_lock);
        // Erasing both tests and uses up the fill, so a show whose draw then fails has spent it
        // too.
        ready = _ready.erase(unit) > 0;
        // Both values are drawn even for a unit that isn't ready, so each show moves the random
        // sequence on by the same two steps.
        draw = _random.Value();
        clicked = _random.Value() < _settings.clickRate;
        settings = _settings;
    }
    // With the default rates 0.8 and 0.15, a draw of 0.5 is watched to the end, 0.9 is closed
    // early and 0.97 fails.
    if (!ready || draw >= settings.watchedRate + settings.closedEarlyRate) {
        Later(0.0, [events = std::move(events)](SimulatedAdNetwork&) { events.failed(); });
        return;
    }
    const bool watched = draw < settings.watchedRate;
    // Holds the network weakly because the network itself owns the screen that receives this
    // callback. `events` is copied here, as the timed close below needs it too.
    const auto closeByPlayer = [weak = weak_from_this(), events, clicked](bool watchedToEnd) {
        // Told from the main thread; the close event still leaves from the native one.
        if (const auto self = weak.lock()) {
            self->Later(0.0, [events, watchedToEnd, clicked](SimulatedAdNetwork& network) {
                network.FinishShow(events, watchedToEnd, clicked);
            });
        }
    };
    const auto id = _screen->Begin(ShownAd{_name, kind, rewarded, settings.showSeconds}, closeByPlayer);
    // When the player closes the ad, the draw has decided only whether it is shown at all; whether
    // it was watched comes from the screen.
    if (settings.playerCloses) {
        return;
    }
    // With 5 seconds set, an ad closed early ends after about 1.67 seconds.
    const double seconds = watched ? settings.showSeconds : settings.showSeconds / 3.0;
    Later(seconds, [events = std::move(events), watched, clicked, id](SimulatedAdNetwork& self) {
        // The player may have closed it first; then that close was the one event.
        if (self._screen->End(id)) {
            self.FinishShow(events, watched, clicked);
        }
    });
}

void SimulatedAdNetwork::FinishShow(const ShowEvents& events, bool watched, bool clicked) {
    if (clicked) {
        events.clicked();
    }
    // The reward only for an ad watched to the end.
    events.closed(watched);
}

void SimulatedAdNetwork::Send(const std::string& tag, const std::string& message) {
    _timeline->Send(tag, message);
}

// An unknown unit starts as an invisible placement of zeros. `change` runs under the lock, so it
// must not call methods of this network that take it.
void SimulatedAdNetwork::PlaceBanner(const std::string& unit,
                                     const std::function<void(BannerPlacement&)>& change) {
    std::lock_guard lock(_lock);
    change(_banners[unit]);
}

std::map<std::string, BannerPlacement> SimulatedAdNetwork::Banners() const {
    std::lock_guard lock(_lock);
    return _banners;
}

} // namespace Native
