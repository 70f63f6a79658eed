// The pacing of loads from the ads configuration: a load capper between attempts and a retry loop after a
// failed one.
#pragma once

#include "Runtime/Ads/Objects/ICapper.h"
#include "Runtime/Ads/Objects/IRetrier.h"
#include "Runtime/Ads/Objects/LifetimeToken.h"
#include "Runtime/Ads/Objects/ObservableAd.h"
#include "Runtime/Core/Utils.h"

#include <memory>
#include <stdexcept>

namespace Ovra {

template <class Interface>
class GenericAd : public Internal::ObservableAd<Interface> {
public:
    bool IsLoaded() override { return _ad->IsLoaded(); }

    // A success stops the retry loop; a failure (a capped attempt included) starts it unless it runs.
    Task<bool> Load() override {
        const auto alive = _lifetime.Watch();
        const bool loaded = co_await TryLoad();
        if (alive.expired()) {
            co_return loaded;
        }
        if (loaded) {
            _loadRetrier->Stop();
        } else {
            Utils::NoAwait([this, alive] {
                return _loadRetrier->Process(
                    [this, alive] { return alive.expired() ? Task<bool>::FromResult(false) : TryLoad(); });
            });
        }
        co_return loaded;
    }

protected:
    GenericAd(std::shared_ptr<Interface> ad, std::shared_ptr<ICapper> loadCapper,
              std::shared_ptr<IRetrier> loadRetrier)
        : _ad(std::move(ad)), _loadCapper(std::move(loadCapper)), _loadRetrier(std::move(loadRetrier)) {
        if (!_ad || !_loadCapper || !_loadRetrier) {
            throw std::invalid_argument("A paced ad needs an ad, a load capper and a load retrier");
        }
        this->Observe(_handle, _ad, this->Forwarder());
    }

    const Internal::LifetimeToken& Lifetime() const { return _lifetime; }

    std::shared_ptr<Interface> _ad;

private:
    // One attempt: refused while the load capper is capped, otherwise it caps and asks the inner ad.
    Task<bool> TryLoad() {
        if (_loadCapper->IsCapped()) {
            return Task<bool>::FromResult(false);
        }
        _loadCapper->Cap();
        return _ad->Load();
    }

    std::shared_ptr<ICapper> _loadCapper;
    std::shared_ptr<IRetrier> _loadRetrier;
    ObserverHandle _handle;
    Internal::LifetimeToken _lifetime;
};

} // namespace Ovra
