// Firebase log manager start-up and breadcrumb delivery.
#include "Runtime/Services/FirebaseLogManager.h"

#include "Runtime/Services/BreadcrumbLine.h"
#include "Runtime/Services/FirebaseManager.h"
#include "Runtime/Services/FirebaseRuntime.h"
#include "Runtime/Services/StartWindow.h"

namespace Ovra {

// Writes breadcrumbs to Crashlytics once the shared Firebase start has succeeded, and holds them
// in a queue until then. Initialize runs the start once and hands the same task to later callers;
// StartImpl fetches the SDK and replays the queue through Log.
Task<bool> FirebaseLogManager::Initialize() {
    if (!_initializer) {
        _initializer = InitializeImpl(shared_from_this());
    }
    return *_initializer;
}

Task<bool> FirebaseLogManager::InitializeImpl(std::shared_ptr<FirebaseLogManager> self) {
    // Only the wait is bounded here; whether the start succeeded does not reach the caller.
    co_await Internal::StartWindow::WaitFor(StartImpl(self));
    co_return true;
}

Task<bool> FirebaseLogManager::StartImpl(std::shared_ptr<FirebaseLogManager> self) {
    const bool ready = co_await FirebaseManager::Initialize();
    if (!ready) {
        co_return false;
    }
    self->_impl = FirebaseRuntime::Find();
    // Set after _impl, which Log uses, and before the replay, where Log would otherwise queue the
    // line again.
    self->_initialized = true;
    self->_pendingActions.RunAll();
    co_return true;
}

void FirebaseLogManager::Log(const std::string& message, const std::string& memberName,
                             const std::string& sourceFilePath, int sourceLineNumber) {
    if (!_initialized) {
        // The strings are captured by value because the caller's references may be gone by the
        // time of the replay.
        _pendingActions.Add([this, message, memberName, sourceFilePath, sourceLineNumber] {
            Log(message, memberName, sourceFilePath, sourceLineNumber);
        });
        return;
    }
    _impl->CrashlyticsLog(
        Internal::BreadcrumbLine::Format(message, memberName, sourceFilePath, sourceLineNumber));
}

} // namespace Ovra
