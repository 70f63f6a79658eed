// Connection test before a show.
#include "Runtime/Ads/Objects/ConnectionTest.h"

#include "Engine2D/Log.h"
#include "Runtime/Core/Platform.h"

#include <mutex>
#include <utility>

namespace Ovra::Internal {

namespace {

// Tests the configured probe host before a show, or lets the show proceed when none is set. The
// host and the warning flag form one process-wide setting, read and written under its lock.
struct ProbeSetting {
    std::mutex lock;
    std::string host;
    bool warned = false;
};

ProbeSetting& Setting() {
    static ProbeSetting setting;
    return setting;
}

} // namespace

std::string ConnectionTest::ProbeHost() {
    std::lock_guard guard(Setting().lock);
    return Setting().host;
}

void ConnectionTest::SetProbeHost(std::string host) {
    std::lock_guard guard(Setting().lock);
    Setting().host = std::move(host);
    // Setting a host rearms the warning, so clearing the host later warns once more.
    Setting().warned = false;
}

Task<bool> ConnectionTest::Run(float timeOut) {
    std::string host;
    bool warn = false;
    {
        std::lock_guard guard(Setting().lock);
        host = Setting().host;
        // The flag is exchanged only when the host is empty, and under the lock, so just one of
        // several concurrent calls warns.
        warn = host.empty() && !std::exchange(Setting().warned, true);
    }
    if (host.empty()) {
        if (warn) {
            Engine2D::Log::Warning("ovra: no connection probe host is set; shows go ahead without the test");
        }
        return Task<bool>::FromResult(true);
    }
    return Platform::TestConnection(host, timeOut);
}

} // namespace Ovra::Internal
