// The start-up window of the Firebase services: callers wait for the inner start, but never much longer
// than the window.
#pragma once

#include "Runtime/Core/Task.h"

namespace Ovra::Internal {

class StartWindow {
public:
    static constexpr double SECONDS = 1.0;

    // Completes when `inner` completes or after the window, whichever comes first; `inner` carries on
    // (its failure is logged). Failures of `inner` do not reach the caller.
    static Task<void> WaitFor(Task<bool> inner);
};

} // namespace Ovra::Internal
