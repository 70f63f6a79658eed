// The signals that ask the program to stop (SIGTERM, SIGINT, SIGHUP): caught while a run lasts, so the
// window and headless loops can end the run cleanly instead of dying mid-write.
#pragma once

#include <string>

namespace Engine2D {

class ShutdownSignals {
public:
    // Catches the three signals for the object's life; the previous handlers come back after.
    ShutdownSignals();
    ~ShutdownSignals();
    ShutdownSignals(const ShutdownSignals&) = delete;
    ShutdownSignals& operator=(const ShutdownSignals&) = delete;

    // The first signal caught since the run began, or 0.
    static int Received();
    static bool Requested() { return Received() != 0; }
    // "SIGTERM", "SIGINT" or "SIGHUP".
    static std::string Name(int signal);
    // The exit status of a run a signal ended: 0 for SIGTERM and SIGINT (asked to stop, and stopped well),
    // 128 + the signal for SIGHUP (the terminal went away), as shells report it.
    static int ExitStatus(int signal);
};

} // namespace Engine2D
