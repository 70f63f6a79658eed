// The network configs that serve their formats through one plugin adapter: the adapter is made when the
// network starts, and before that there is no adapter to ask, so every format yields no ad.
#pragma once

#include "Runtime/Ads/Config/NetworkConfigBase.h"
#include "Runtime/Core/PluginManager.h"

#include <memory>
#include <string>

namespace Ovra::Internal {

template <class Plugin>
class PluginNetworkConfig : public NetworkConfigBase {
protected:
    std::shared_ptr<IFullScreenAd> CreateInterstitial(const std::string& id) override {
        return FullScreenAd(id, &Plugin::CreateInterstitialAd);
    }
    std::shared_ptr<IFullScreenAd> CreateRewarded(const std::string& id) override {
        return FullScreenAd(id, &Plugin::CreateRewardedAd);
    }

    // The network's adapter, kept from here on; the caller starts it.
    std::shared_ptr<Plugin> MakePlugin() {
        _plugin = PluginManager::CreatePlugin<Plugin>();
        return _plugin;
    }
    template <class Size>
    std::shared_ptr<IBannerAd> BannerAd(const std::string& id, Size size) const {
        return _plugin ? _plugin->CreateBannerAd(id, size) : nullptr;
    }
    // The adapter's full-screen ad that `create` names.
    std::shared_ptr<IFullScreenAd>
    FullScreenAd(const std::string& id,
                 std::shared_ptr<IFullScreenAd> (Plugin::*create)(const std::string&)) const {
        return _plugin ? ((*_plugin).*create)(id) : nullptr;
    }

private:
    std::shared_ptr<Plugin> _plugin;
};

} // namespace Ovra::Internal
