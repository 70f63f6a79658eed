// The installed Firebase SDK.
#include "Runtime/Services/FirebaseRuntime.h"

#include <mutex>

namespace Ovra {

namespace {

// Keeps the process-wide SDK pointer behind one mutex, so Install and Find may run on different
// threads. Find returns its own shared reference, which outlives a later Install.
struct Installed {
    std::mutex lock;
    std::shared_ptr<IFirebaseSdk> sdk;
};

Installed& State() {
    static Installed installed;
    return installed;
}

} // namespace

void FirebaseRuntime::Install(std::shared_ptr<IFirebaseSdk> sdk) {
    std::lock_guard guard(State().lock);
    State().sdk = std::move(sdk);
}

std::shared_ptr<IFirebaseSdk> FirebaseRuntime::Find() {
    std::lock_guard guard(State().lock);
    return State().sdk;
}

} // namespace Ovra
