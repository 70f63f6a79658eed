// The observer registry shared by every ad object, with the event forwarding that wrappers set up.
#pragma once

#include "Runtime/Ads/Objects/IAd.h"
#include "Runtime/Core/ObserverHandle.h"
#include "Runtime/Core/ObserverManager.h"

#include <memory>
#include <utility>

namespace Ovra::Internal {

// `Interface` is the ad interface the concrete class implements (IAd, IBannerAd or IFullScreenAd).
template <class Interface>
class ObservableAd : public Interface {
public:
    std::int32_t AddObserver(AdObserver observer) override {
        return _observers.AddObserver(std::move(observer));
    }
    bool RemoveObserver(std::int32_t id) override { return _observers.RemoveObserver(id); }

protected:
    ObservableAd() = default;
    ObservableAd(const ObservableAd&) = delete;
    ObservableAd& operator=(const ObservableAd&) = delete;

    void DispatchLoaded() {
        _observers.DispatchEvent([](AdObserver& observer) {
            if (observer.OnLoaded) {
                observer.OnLoaded();
            }
        });
    }
    void DispatchLoadResult(const AdLoadResult& result) {
        _observers.DispatchEvent([&result](AdObserver& observer) {
            if (observer.OnLoadResult) {
                observer.OnLoadResult(result);
            }
        });
    }
    void DispatchClicked() {
        _observers.DispatchEvent([](AdObserver& observer) {
            if (observer.OnClicked) {
                observer.OnClicked();
            }
        });
    }

    // An observer that passes every event of an inner ad on to this ad's observers unchanged. It captures
    // this ad, so register it only through a handle this ad owns.
    AdObserver Forwarder() {
        return AdObserver{[this] { DispatchLoaded(); },
                          [this](const AdLoadResult& result) { DispatchLoadResult(result); },
                          [this] { DispatchClicked(); }};
    }

    // Registers `observer` on `inner`, undone when `handle` is cleared or goes.
    static void Observe(ObserverHandle& handle, const std::shared_ptr<IAd>& inner, AdObserver observer) {
        handle.Bind(std::shared_ptr<IObserverManager<AdObserver>>(inner)).AddObserver(std::move(observer));
    }

private:
    ObserverManager<AdObserver> _observers;
};

} // namespace Ovra::Internal
