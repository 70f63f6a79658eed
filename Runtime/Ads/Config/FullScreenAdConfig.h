// A full-screen format of the ads configuration: its instance, load interval, retries and, for app open
// ads and interstitials, the interval after a completed show.
#pragma once

#include "Runtime/Ads/Config/AdInstanceConfig.h"
#include "Runtime/Ads/Config/IAdConfig.h"
#include "Runtime/Ads/Config/IntervalConfig.h"
#include "Runtime/Ads/Config/RetrierConfig.h"
#include "Runtime/Ads/Objects/GenericFullScreenAd.h"
#include "Runtime/Ads/Objects/LockCapper.h"

#include <optional>

namespace Ovra {

// The rewarded kinds are never display-limited: the player asked for them.
template <AdFormat F>
class FullScreenAdConfig final : public IAdConfig {
public:
    static constexpr bool DISPLAY_LIMITED = F == AdFormat::AppOpen || F == AdFormat::Interstitial;

    explicit FullScreenAdConfig(const Internal::ConfigNode& node)
        : _instance(AdInstanceConfig<IFullScreenAd>::Parse(F, node.Required("instance"))),
          _loadConfig(IntervalConfig::Parse(node, "load_interval")),
          _retrierConfig(RetrierConfig::Parse(node)) {
        if constexpr (DISPLAY_LIMITED) {
            _displayConfig = IntervalConfig::Parse(node, "interval");
        }
    }

    AdFormat Format() const override { return F; }
    std::shared_ptr<IAd> CreateAd(INetworkConfigManager& manager) override {
        std::shared_ptr<ICapper> displayCapper =
            _displayConfig ? _displayConfig->Create() : std::make_shared<LockCapper>();
        return std::make_shared<GenericFullScreenAd>(_instance->CreateAd(manager), std::move(displayCapper),
                                                     _loadConfig.Create(), _retrierConfig.Create());
    }

private:
    std::shared_ptr<IAdInstanceConfig<IFullScreenAd>> _instance;
    IntervalConfig _loadConfig;
    RetrierConfig _retrierConfig;
    std::optional<IntervalConfig> _displayConfig;
};

using AppOpenConfig = FullScreenAdConfig<AdFormat::AppOpen>;
using InterstitialConfig = FullScreenAdConfig<AdFormat::Interstitial>;
using RewardedInterstitialConfig = FullScreenAdConfig<AdFormat::RewardedInterstitial>;
using RewardedConfig = FullScreenAdConfig<AdFormat::Rewarded>;

} // namespace Ovra
