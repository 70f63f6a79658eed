// Every change of scene: a green fade covers the screen, the scene is loaded under it, and the fade
// clears; a change through the loading scene remembers where to go after it.
#pragma once

#include <string>
#include <string_view>

class TransitionUtils {
public:
    // Alpha units per second, roughly: the fader's damping.
    static constexpr float TRANSITION_SPEED_FAST = 4.0F;
    static constexpr float TRANSITION_SPEED_NORMAL = 2.0F;

    // The scene the loading scene opens next.
    static inline std::string sceneName;
    // The loading scene shows an interstitial before it goes on.
    static inline bool isInterstitialAds = false;

    // Fades out, loads `sceneName` (or the loading scene, which then opens `sceneName`), and fades in.
    static void openScene(std::string_view sceneName, bool isLoadingScene = false,
                          bool isInterstitialAds = false, float speed = TRANSITION_SPEED_FAST);

    // The state of a fresh run of the app.
    static void Reset();
};
