// Connection test before a show.
#include "Runtime/Ads/Objects/ConnectionTest.h"

#include "Runtime/Core/Platform.h"

namespace Ovra::Internal {

namespace {

std::string& Host() {
    static std::string host = "www.google.com";
    return host;
}

} // namespace

const std::string& ConnectionTest::ProbeHost() {
    return Host();
}

void ConnectionTest::SetProbeHost(std::string host) {
    Host() = std::move(host);
}

Task<bool> ConnectionTest::Run(float timeOut) {
    return Platform::TestConnection(Host(), timeOut);
}

} // namespace Ovra::Internal
