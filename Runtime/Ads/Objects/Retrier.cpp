// Growing-delay retry loop.
#include "Runtime/Ads/Objects/Retrier.h"

#include "Runtime/Ads/Objects/RealTimeWait.h"

#include <algorithm>

namespace Ovra {

// Runs an attempt after each wait until one succeeds, throws or finds a stop request. Two flags
// carry the state between calls: one keeps a second loop out, the other is raised by Stop and
// consumed when a wait ends. After each suspension the lifetime watch is tested before members are
// touched.
Task<void> Retrier::Process(std::function<Task<bool>()> processor) {
    if (_processing) {
        co_return;
    }
    _processing = true;
    const auto alive = _lifetime.Watch();
    // Base 1, multiplier 2 and limit 5 give waits of 1, 2, 4, 5, 5 seconds; the first wait is not
    // capped.
    for (float delay = _baseDelay;; delay = std::min(delay * _multiplier, _limit)) {
        co_await Internal::RealTimeWait::For(delay);
        if (alive.expired() || StopRequested()) {
            co_return;
        }
        bool done = false;
        try {
            done = co_await processor();
        } catch (...) {
            // A failing attempt ends the loop, and a later failure may start a new one.
            if (!alive.expired()) {
                _processing = false;
            }
            throw;
        }
        if (alive.expired()) {
            co_return;
        }
        if (done) {
            _processing = false;
            co_return;
        }
    }
}

bool Retrier::StopRequested() {
    if (!_stopRequested) {
        return false;
    }
    _stopRequested = false;
    _processing = false;
    return true;
}

void Retrier::Stop() {
    // Without a running loop the request is ignored, or it would end the next loop before its
    // first attempt.
    if (_processing) {
        _stopRequested = true;
    }
}

} // namespace Ovra
