// Where the package finds the Firebase SDK at run time: the host installs one, or there is none.
#pragma once

#include "Runtime/Services/IFirebaseSdk.h"

#include <memory>

namespace Ovra {

class FirebaseRuntime {
public:
    // The host's SDK; null removes it. Thread-safe.
    static void Install(std::shared_ptr<IFirebaseSdk> sdk);
    // Null when this host has no SDK.
    static std::shared_ptr<IFirebaseSdk> Find();
};

} // namespace Ovra
