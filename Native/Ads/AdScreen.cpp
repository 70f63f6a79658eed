// The shared screen of the simulated networks.
#include "Native/Ads/AdScreen.h"

namespace Native {

void AdScreen::Begin(ShownAd ad) {
    std::lock_guard lock(_lock);
    if (_current) {
        ++_overlaps;
    }
    ++_shows;
    _current = std::move(ad);
}

void AdScreen::End() {
    std::lock_guard lock(_lock);
    _current.reset();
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
