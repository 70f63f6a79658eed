// TCP reachability test.
#include "Native/ReachabilityProbe.h"

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Native {

namespace {

bool ConnectWithin(const addrinfo& address, int timeOutMs) {
    const int fd =
        ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (fd < 0) {
        return false;
    }
    bool connected = ::connect(fd, address.ai_addr, address.ai_addrlen) == 0;
    if (!connected && errno == EINPROGRESS) {
        pollfd waiting{fd, POLLOUT, 0};
        if (::poll(&waiting, 1, timeOutMs) == 1) {
            int error = 0;
            socklen_t length = sizeof(error);
            connected = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
        }
    }
    ::close(fd);
    return connected;
}

} // namespace

bool ReachabilityProbe::Test(const std::string& host, double timeOutSeconds) {
    std::string name = host;
    std::string port = "80";
    // A single colon separates a port; several colons are an IPv6 address without one.
    if (const auto colon = host.rfind(':'); colon != std::string::npos && host.find(':') == colon) {
        name = host.substr(0, colon);
        port = host.substr(colon + 1);
    }
    if (name.empty()) {
        return false;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(name.c_str(), port.c_str(), &hints, &found) != 0) {
        return false;
    }
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(found, ::freeaddrinfo);
    const int timeOutMs = timeOutSeconds > 0.0 ? static_cast<int>(timeOutSeconds * 1000.0) : 0;
    for (const addrinfo* address = found; address != nullptr; address = address->ai_next) {
        if (ConnectWithin(*address, timeOutMs)) {
            return true;
        }
    }
    return false;
}

} // namespace Native
