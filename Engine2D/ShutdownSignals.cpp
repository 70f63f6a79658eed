// Signal handlers that only record the signal: everything else happens on the main thread.
#include "Engine2D/ShutdownSignals.h"

#include <array>
#include <atomic>
#include <csignal>

namespace Engine2D {

namespace {

constexpr std::array<int, 3> SIGNALS = {SIGTERM, SIGINT, SIGHUP};

std::atomic<int> g_received{0};
static_assert(std::atomic<int>::is_always_lock_free, "the handler may only touch a lock-free atomic");

std::array<struct sigaction, SIGNALS.size()> g_previous{};

extern "C" void RecordSignal(int signal) {
    int none = 0;
    g_received.compare_exchange_strong(none, signal);
}

} // namespace

ShutdownSignals::ShutdownSignals() {
    g_received = 0;
    struct sigaction action {};
    action.sa_handler = RecordSignal;
    sigemptyset(&action.sa_mask);
    // Slow calls (sleeps, reads) resume; the loops look at the flag every frame.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < SIGNALS.size(); ++i) {
        sigaction(SIGNALS[i], &action, &g_previous[i]);
    }
}

ShutdownSignals::~ShutdownSignals() {
    for (std::size_t i = 0; i < SIGNALS.size(); ++i) {
        sigaction(SIGNALS[i], &g_previous[i], nullptr);
    }
}

int ShutdownSignals::Received() {
    return g_received.load();
}

std::string ShutdownSignals::Name(int signal) {
    switch (signal) {
    case SIGTERM:
        return "SIGTERM";
    case SIGINT:
        return "SIGINT";
    case SIGHUP:
        return "SIGHUP";
    default:
        return "signal " + std::to_string(signal);
    }
}

int ShutdownSignals::ExitStatus(int signal) {
    return signal == SIGTERM || signal == SIGINT ? 0 : 128 + signal;
}

} // namespace Engine2D
