// Whether a host accepts a TCP connection within a time-out: the desktop's connection test.
#pragma once

#include <string>

namespace Native {

class ReachabilityProbe {
public:
    // `host` is a name or address, optionally followed by ":port" (port 80 otherwise). Blocks the calling
    // thread for at most about `timeOutSeconds` once the name is resolved.
    static bool Test(const std::string& host, double timeOutSeconds);
};

} // namespace Native
