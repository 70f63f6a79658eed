// Shared Firebase start-up.
#include "Runtime/Services/FirebaseManager.h"

#include "Engine2D/Log.h"
#include "Runtime/Services/FirebaseRuntime.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace Ovra {

namespace {

// Holds the single start-up task that the Firebase services share, so the dependency check runs
// once however many of them ask. Initialize creates the task on first use, and its outcome,
// failure included, stays until Reset clears it.
std::optional<Task<bool>>& Initializer() {
    static std::optional<Task<bool>> initializer;
    return initializer;
}

Task<bool> InitializeImpl() {
    Engine2D::Log::Info("FirebaseManager: InitializeImpl");
    const auto sdk = FirebaseRuntime::Find();
    if (!sdk) {
        // A missing SDK is an exception, while unresolved dependencies below yield false; callers
        // have to expect both.
        throw std::runtime_error("Cannot find Firebase.FirebaseApp");
    }
    const DependencyStatus status = co_await sdk->CheckAndFixDependenciesAsync();
    Engine2D::Log::Info("FirebaseManager: CheckAndFixDependenciesAsync result = " +
                        std::string(ToString(status)));
    if (status != DependencyStatus::Available) {
        Engine2D::Log::Error("Could not resolve all Firebase dependencies");
        co_return false;
    }
    // Reached only once the dependencies are available.
    sdk->TouchDefaultInstance();
    co_return true;
}

} // namespace

Task<bool> FirebaseManager::Initialize() {
    if (!Initializer()) {
        Initializer() = InitializeImpl();
    }
    return *Initializer();
}

void FirebaseManager::Reset() {
    // Drops the stored task without undoing the SDK's start; the next Initialize runs the check
    // again.
    Initializer().reset();
}

} // namespace Ovra
