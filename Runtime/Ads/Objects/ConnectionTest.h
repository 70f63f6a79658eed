// The reachability test before a full-screen show, against a probe host that is a setting.
#pragma once

#include "Runtime/Core/Task.h"

#include <string>

namespace Ovra::Internal {

class ConnectionTest {
public:
    // A well-known public web host unless the program sets another.
    static const std::string& ProbeHost();
    static void SetProbeHost(std::string host);
    // Yields false when the probe host does not answer within `timeOut` seconds.
    static Task<bool> Run(float timeOut);
};

} // namespace Ovra::Internal
