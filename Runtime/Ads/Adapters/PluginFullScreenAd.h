// A full-screen ad that its adapter object shows: the show goes through the adapter while it lives and fails
// at once when it is gone; the adapter's close and failure events resolve it through the shared displayer.
#pragma once

#include "Runtime/Ads/Objects/IFullScreenAd.h"
#include "Runtime/Ads/Objects/ObservableAd.h"
#include "Runtime/Bridge/IAsyncHelper.h"

#include <memory>
#include <string>
#include <utility>

namespace Ovra::Internal {

// `Plugin` is the adapter class; the ad reaches it weakly, so the ad never keeps it alive.
template <class Plugin>
class PluginFullScreenAd : public ObservableAd<IFullScreenAd> {
public:
    Task<AdResult> Show() override {
        return _displayer->Process(
            [this] {
                if (const auto plugin = _plugin.lock()) {
                    RequestShow(*plugin);
                } else {
                    _displayer->Resolve(AdResult::Failed);
                }
            },
            [](const AdResult&) {});
    }

protected:
    PluginFullScreenAd(IAsyncHelper<AdResult>& displayer, std::weak_ptr<Plugin> plugin, std::string adId)
        : _displayer(&displayer), _plugin(std::move(plugin)), _adId(std::move(adId)) {}

    // Asks the live adapter to show this ad.
    virtual void RequestShow(Plugin& plugin) = 0;

    std::shared_ptr<Plugin> LivePlugin() const { return _plugin.lock(); }
    IAsyncHelper<AdResult>& Displayer() const { return *_displayer; }
    const std::string& AdId() const { return _adId; }

private:
    IAsyncHelper<AdResult>* _displayer;
    std::weak_ptr<Plugin> _plugin;
    std::string _adId;
};

} // namespace Ovra::Internal
