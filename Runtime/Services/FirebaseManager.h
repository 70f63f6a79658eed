// The one shared start of the Firebase SDK for every Firebase service.
#pragma once

#include "Runtime/Core/Task.h"

namespace Ovra {

class FirebaseManager {
public:
    // The first call starts the SDK; later calls share its task. True when the SDK is usable.
    // Fails with std::runtime_error "Cannot find Firebase.FirebaseApp" when the host has no SDK.
    static Task<bool> Initialize();
    // Forgets the shared start (a new run, or a test).
    static void Reset();
};

} // namespace Ovra
