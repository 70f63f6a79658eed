// The shared screen of the simulated networks.
#include "Native/Ads/AdScreen.h"

namespace Native {

// Holds one current show and its close callback under a mutex. Begin replaces whatever is current,
// counts the overlap and drops the earlier callback uncalled. End and CloseByPlayer clear the slot
// only for a matching id, so whichever comes first wins and the other returns false.
std::uint64_t AdScreen::Begin(ShownAd ad, PlayerClose onPlayerClose) {
    std::lock_guard lock(_lock);
    if (_current) {
        ++_overlaps;
    }
    ++_shows;
    ad.id = _nextId++;
    _current = std::move(ad);
    _onPlayerClose = std::move(onPlayerClose);
    return _current->id;
}

bool AdScreen::End(std::uint64_t id) {
    std::lock_guard lock(_lock);
    if (!_current || _current->id != id) {
        return false;
    }
    _current.reset();
    _onPlayerClose = nullptr;
    return true;
}

bool AdScreen::CloseByPlayer(std::uint64_t id, bool watched) {
    PlayerClose tell;
    {
        std::lock_guard lock(_lock);
        if (!_current || _current->id != id) {
            return false;
        }
        _current.reset();
        tell = std::move(_onPlayerClose);
        // A moved-from std::function has an unspecified value, so it is emptied explicitly.
        _onPlayerClose = nullptr;
    }
    // Outside the lock: the network may look at the screen again while it reports.
    if (tell) {
        tell(watched);
    }
    return true;
}

std::optional<ShownAd> AdScreen::Current() const {
    std::lock_guard lock(_lock);
    return _current;
}

std::int64_t AdScreen::Shows() const {
    std::lock_guard lock(_lock);
    return _shows;
}

std::int64_t AdScreen::Overlaps() const {
    std::lock_guard lock(_lock);
    return _overlaps;
}

} // namespace Native
