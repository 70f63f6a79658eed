// Stand-in settings from the environment.
#include "Native/FirebaseDesktopOptions.h"

#include "Engine2D/Log.h"

#include <charconv>
#include <cmath>

namespace Native {

FirebaseDesktopOptions
FirebaseDesktopOptions::FromEnvironment(std::filesystem::path dataFolder,
                                        const Engine2D::Environment::Lookup& environment) {
    FirebaseDesktopOptions options;
    options.dataFolder = std::move(dataFolder);
    if (const auto available = environment("DOMINOES_FIREBASE_AVAILABLE")) {
        if (*available == "true" || *available == "false") {
            options.dependenciesAvailable = *available == "true";
        } else {
            Engine2D::Log::Warning("Native: DOMINOES_FIREBASE_AVAILABLE must be true or false; ignored");
        }
    }
    if (const auto latency = environment("DOMINOES_FIREBASE_FETCH_LATENCY")) {
        double seconds = 0;
        const auto [end, error] =
            std::from_chars(latency->data(), latency->data() + latency->size(), seconds);
        if (error == std::errc() && end == latency->data() + latency->size() && std::isfinite(seconds) &&
            seconds >= 0) {
            options.fetchLatencySeconds = seconds;
        } else {
            Engine2D::Log::Warning("Native: DOMINOES_FIREBASE_FETCH_LATENCY must be seconds >= 0; ignored");
        }
    }
    return options;
}

} // namespace Native
