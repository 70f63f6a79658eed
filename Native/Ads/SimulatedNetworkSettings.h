// How a simulated ad network behaves: fill rate, latencies, how shows end and how often the player taps.
#pragma once

#include <cstdint>

namespace Native {

struct SimulatedNetworkSettings {
    // Chance that a load fills.
    float fillRate = 0.9f;
    // Seconds from a load request (or the SDK's start) to its event.
    double loadLatency = 1.0;
    double initializeLatency = 0.2;
    // Seconds an ad runs when watched to the end; a show closed early ends after a third of it.
    double showSeconds = 5.0;
    // Chances that a show is watched to the end or closed early; the rest fail to show.
    float watchedRate = 0.8f;
    float closedEarlyRate = 0.15f;
    // Chance that the player taps a shown ad.
    float clickRate = 0.05f;
    // The ad stays on screen until the player closes it (a window with a player at it); otherwise it closes
    // by itself after its drawn outcome's time, and the player may still close it sooner.
    bool playerCloses = false;
    // Whether the SDK says it is ready when started.
    bool initializeSucceeds = true;
    std::uint64_t seed = 1;
};

} // namespace Native
