// The reachability test before a full-screen show, against a probe host that is a setting.
#pragma once

#include "Runtime/Core/Task.h"

#include <string>

namespace Ovra::Internal {

class ConnectionTest {
public:
    // The host the program set at start-up; empty until then.
    static std::string ProbeHost();
    static void SetProbeHost(std::string host);
    // Yields false when the probe host does not answer within `timeOut` seconds. Without a probe host there
    // is nothing to ask: it yields true at once (with one warning), leaving the verdict to the ad network's
    // own show, rather than calling every show offline.
    static Task<bool> Run(float timeOut);
};

} // namespace Ovra::Internal
