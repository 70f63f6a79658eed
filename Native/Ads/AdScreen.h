// The device's screen as the simulated networks share it: the full-screen ad on it, whether two ads ever
// overlapped, and the player's close button. The window's overlay draws from it.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace Native {

struct ShownAd {
    std::string network;
    // "interstitial", "rewarded", ...
    std::string kind;
    bool rewarded = false;
    // The ad's full length: the countdown the player sees.
    double seconds = 0.0;
    // Tells one show from the next, so a late end of an old show never ends a new one.
    std::uint64_t id = 0;
};

// Thread-safe: shows start on the main thread, end on the native one, and the player closes them on the
// main thread.
class AdScreen {
public:
    // How the network learns that the player closed its ad, watched to the end or not.
    using PlayerClose = std::function<void(bool watched)>;

    // Puts `ad` on screen and returns its id.
    std::uint64_t Begin(ShownAd ad, PlayerClose onPlayerClose = {});
    // Takes show `id` off the screen; false when it is gone already (the player closed it first), so its
    // close is told once.
    bool End(std::uint64_t id);
    // The player's close button on show `id`: ends it and tells its network. False when it is gone already.
    bool CloseByPlayer(std::uint64_t id, bool watched);
    std::optional<ShownAd> Current() const;
    std::int64_t Shows() const;
    // Shows begun while another was on screen; a correct package keeps this at 0.
    std::int64_t Overlaps() const;

private:
    mutable std::mutex _lock;
    std::optional<ShownAd> _current;
    PlayerClose _onPlayerClose;
    std::uint64_t _nextId = 1;
    std::int64_t _shows = 0;
    std::int64_t _overlaps = 0;
};

} // namespace Native
