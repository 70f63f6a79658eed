// What the adapters that create every ad by its ad id and start with an empty request share: initialising,
// banners and their sizes, full-screen ads and destroying.
#pragma once

#include "Runtime/Ads/Adapters/AdapterCore.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Ovra::Internal {

// `Interface` is the plugin interface; `BannerSize` its banner size codes, named by a ToString overload.
template <class Interface, class BannerSize>
class BridgeAdapter : public Interface {
public:
    Task<bool> Initialize() override { return _core->Initialize(""); }
    std::shared_ptr<IBannerAd> CreateBannerAd(const std::string& adId, BannerSize adSize) override {
        return _core->CreateBannerAd(adId, static_cast<std::int32_t>(adSize), ToString(adSize),
                                     _bannerPrefix);
    }

    std::pair<float, float> GetBannerAdSize(BannerSize adSize) {
        return _core->GetBannerAdSize(static_cast<std::int32_t>(adSize));
    }
    bool DestroyAd(const std::string& adId) { return _core->DestroyAd(adId); }

protected:
    // `bannerPrefix` opens the banners' log lines ("AdMobBannerAd").
    BridgeAdapter(std::shared_ptr<AdapterCore> core, std::function<void()> destroyer,
                  std::string bannerPrefix)
        : _destroyer(std::move(destroyer)), _core(std::move(core)), _bannerPrefix(std::move(bannerPrefix)) {}

    // The full-screen ad created with `createTag`, its log lines opened by `prefix`, its close read by
    // `parser`.
    std::shared_ptr<IFullScreenAd> CreateFullScreenAd(const std::string& adId, const std::string& createTag,
                                                      const std::string& prefix,
                                                      AdResult (*parser)(const std::string&)) {
        return _core->CreateFullScreenAd(adId, createTag, [&](std::function<void()> destroyer) {
            return _core->MakeFullScreenAd(prefix, adId, parser, std::move(destroyer));
        });
    }

    AdapterCore& Core() const { return *_core; }

private:
    std::function<void()> _destroyer;
    std::shared_ptr<AdapterCore> _core;
    std::string _bannerPrefix;
};

} // namespace Ovra::Internal
