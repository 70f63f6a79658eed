// Refuses overlapping calls on an ad and remembers whether it loaded, so the native side is asked only when
// a request can succeed.
#pragma once

#include "Runtime/Ads/Objects/LifetimeToken.h"
#include "Runtime/Ads/Objects/ObservableAd.h"

#include <memory>
#include <stdexcept>

namespace Ovra {

template <class Interface>
class GuardedAd : public Internal::ObservableAd<Interface> {
public:
    // A remembered fact, not a live query.
    bool IsLoaded() override { return _isLoaded; }
    bool IsLoading() const { return _isLoading; }

    // True at once when already loaded; false at once while loading or displaying.
    Task<bool> Load() override {
        if (_isLoaded) {
            co_return true;
        }
        if (IsDisplaying() || _isLoading) {
            co_return false;
        }
        _isLoading = true;
        const auto alive = _lifetime.Watch();
        bool loaded = false;
        try {
            loaded = co_await _ad->Load();
        } catch (...) {
            if (!alive.expired()) {
                _isLoading = false; // a failed load must not block every later one
            }
            throw;
        }
        if (!alive.expired()) {
            _isLoaded = loaded;
            _isLoading = false;
        }
        co_return loaded;
    }

protected:
    explicit GuardedAd(std::shared_ptr<Interface> ad) : _ad(std::move(ad)) {
        if (!_ad) {
            throw std::invalid_argument("A guarded ad needs an ad to guard");
        }
        this->Observe(_handle, _ad, this->Forwarder());
    }

    virtual bool IsDisplaying() const { return false; }
    // A shown ad has to load again before its next show.
    void ForgetLoaded() { _isLoaded = false; }
    const Internal::LifetimeToken& Lifetime() const { return _lifetime; }

    std::shared_ptr<Interface> _ad;

private:
    ObserverHandle _handle;
    bool _isLoading = false;
    bool _isLoaded = false;
    Internal::LifetimeToken _lifetime;
};

} // namespace Ovra
