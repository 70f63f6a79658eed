// Late-bound banner.
#include "Runtime/Ads/Objects/LazyBannerAd.h"

#include "Runtime/Core/Utils.h"

namespace Ovra {

// Stores the requested visibility, anchor, position and size whether or not a banner is attached,
// and SetAd replays them onto the banner it receives. With one attached, the setters also pass
// each value on at once. The banner's load event goes through OnAdLoaded before this ad's own
// observers hear of it.
void LazyBannerAd::SetAd(std::shared_ptr<IBannerAd> value) {
    _handle.Clear();
    if (!value) {
        return;
    }
    auto forwarder = Forwarder();
    forwarder.OnLoaded = [this, raw = value.get()] { OnAdLoaded(*raw); };
    // Observing starts before the load below, so an event raised straight away is not missed.
    Observe(_handle, value, std::move(forwarder));
    _ad = std::move(value);
    _ad->SetIsVisible(_visible);
    _ad->SetAnchor(_anchor);
    _ad->SetPosition(_position);
    // Without a requested size the banner keeps its own, which Size then reports.
    if (_size) {
        _ad->SetSize(*_size);
    }
    Utils::NoAwait([this] { return _ad->Load(); });
}

void LazyBannerAd::OnAdLoaded(IBannerAd& ad) {
    // A freshly loaded banner is put on screen again.
    if (_visible) {
        ad.SetIsVisible(false);
        ad.SetIsVisible(true);
    }
    DispatchLoaded();
}

void LazyBannerAd::SetIsVisible(bool value) {
    _visible = value;
    if (_ad) {
        _ad->SetIsVisible(value);
    }
}

void LazyBannerAd::SetAnchor(std::pair<float, float> value) {
    _anchor = value;
    if (_ad) {
        _ad->SetAnchor(value);
    }
}

void LazyBannerAd::SetPosition(std::pair<float, float> value) {
    _position = value;
    if (_ad) {
        _ad->SetPosition(value);
    }
}

std::pair<float, float> LazyBannerAd::Size() {
    if (_size) {
        return *_size;
    }
    return _ad ? _ad->Size() : std::pair<float, float>{0.0f, 0.0f};
}

void LazyBannerAd::SetSize(std::pair<float, float> value) {
    _size = value;
    if (_ad) {
        _ad->SetSize(value);
    }
}

} // namespace Ovra
