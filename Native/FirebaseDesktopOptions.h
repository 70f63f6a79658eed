// Settings of the desktop Firebase stand-in.
#pragma once

#include "Engine2D/Environment.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>

namespace Native {

struct FirebaseDesktopOptions {
    std::filesystem::path dataFolder;
    // Whether the SDK's dependencies check reports it usable.
    bool dependenciesAvailable = true;
    // Seconds a fetch from the server takes.
    double fetchLatencySeconds = 0.3;
    // Unix time in milliseconds, stamped on fetches and events.
    std::function<std::int64_t()> unixMilliseconds = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };

    // DOMINOES_FIREBASE_AVAILABLE ("false" turns the SDK off) and DOMINOES_FIREBASE_FETCH_LATENCY (seconds)
    // override the defaults; values that do not read are ignored with a warning.
    static FirebaseDesktopOptions FromEnvironment(std::filesystem::path dataFolder,
                                                  const Engine2D::Environment::Lookup& environment);
};

} // namespace Native
