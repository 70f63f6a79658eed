// The device's screen as the simulated networks share it: the full-screen ad on it, and whether two ads
// ever overlapped. The window's overlay draws from it.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

namespace Native {

struct ShownAd {
    std::string network;
    // "interstitial", "rewarded", ...
    std::string kind;
    bool rewarded = false;
    double seconds = 0.0;
};

// Thread-safe: shows start on the main thread and end on the native one.
class AdScreen {
public:
    void Begin(ShownAd ad);
    void End();
    std::optional<ShownAd> Current() const;
    std::int64_t Shows() const;
    // Shows begun while another was on screen; a correct package keeps this at 0.
    std::int64_t Overlaps() const;

private:
    mutable std::mutex _lock;
    std::optional<ShownAd> _current;
    std::int64_t _shows = 0;
    std::int64_t _overlaps = 0;
};

} // namespace Native
