// Firebase analytics manager start-up and event delivery.
#include "Runtime/Services/FirebaseAnalyticsManager.h"

#include "Runtime/Services/FirebaseManager.h"
#include "Runtime/Services/FirebaseRuntime.h"
#include "Runtime/Services/StartWindow.h"

namespace Ovra {

// Starts Firebase Analytics once and delivers events to it, queueing those that arrive earlier.
// Initialize keeps one shared task; StartImpl waits for the shared Firebase start, creates the
// sender and replays the queue through LogEvent. The object must already be owned by a shared_ptr,
// or shared_from_this throws.
Task<bool> FirebaseAnalyticsManager::Initialize() {
    if (!_initializer) {
        _initializer = InitializeImpl(shared_from_this());
    }
    return *_initializer;
}

Task<bool> FirebaseAnalyticsManager::InitializeImpl(std::shared_ptr<FirebaseAnalyticsManager> self) {
    // The outcome of the start is dropped: callers get true even when Firebase is not ready.
    co_await Internal::StartWindow::WaitFor(StartImpl(self));
    co_return true;
}

Task<bool> FirebaseAnalyticsManager::StartImpl(std::shared_ptr<FirebaseAnalyticsManager> self) {
    const bool ready = co_await FirebaseManager::Initialize();
    if (!ready) {
        co_return false;
    }
    self->_impl.emplace(FirebaseRuntime::Find());
    // Must be set before the replay: otherwise each replayed LogEvent would queue itself again and
    // RunAll would never end.
    self->_initialized = true;
    self->_pendingActions.RunAll();
    co_return true;
}

void FirebaseAnalyticsManager::LogEvent(std::shared_ptr<const IAnalyticsEvent> analyticsEvent) {
    if (!analyticsEvent) {
        return;
    }
    if (!_initialized) {
        // The parameters are read when the call is replayed, as the event then stands.
        _pendingActions.Add([this, analyticsEvent] { LogEvent(analyticsEvent); });
        return;
    }
    _impl->LogEvent(analyticsEvent->EventName(), analyticsEvent->Parameters());
}

} // namespace Ovra
