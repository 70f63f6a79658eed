// A banner format of the ads configuration ("banner", "rect"): its instance, load interval and retries.
#pragma once

#include "Runtime/Ads/Config/AdInstanceConfig.h"
#include "Runtime/Ads/Config/IAdConfig.h"
#include "Runtime/Ads/Config/IntervalConfig.h"
#include "Runtime/Ads/Config/RetrierConfig.h"
#include "Runtime/Ads/Objects/GenericBannerAd.h"

namespace Ovra {

// Reads a banner entry once and then builds paced banner ads from it on request. The format is a
// template parameter, so "banner" and "rect" share this code and differ only in the value passed
// down to their instances.
template <AdFormat F>
class BannerAdConfig final : public IAdConfig {
public:
    // Members initialise in declaration order, so a missing "instance" is reported before a bad
    // interval. The node is read only here and not kept.
    explicit BannerAdConfig(const Internal::ConfigNode& node)
        : _instance(AdInstanceConfig<IBannerAd>::Parse(F, node.Required("instance"))),
          _loadConfig(IntervalConfig::Parse(node, "load_interval")),
          _retrierConfig(RetrierConfig::Parse(node)) {}

    AdFormat Format() const override { return F; }
    // Each ad gets its own load capper, so ads from one entry do not share a load interval.
    std::shared_ptr<IAd> CreateAd(INetworkConfigManager& manager) override {
        return std::make_shared<GenericBannerAd>(_instance->CreateAd(manager), _loadConfig.Create(),
                                                 _retrierConfig.Create());
    }

private:
    std::shared_ptr<IAdInstanceConfig<IBannerAd>> _instance;
    IntervalConfig _loadConfig;
    RetrierConfig _retrierConfig;
};

using BannerConfig = BannerAdConfig<AdFormat::Banner>;
using RectangleConfig = BannerAdConfig<AdFormat::Rectangle>;

} // namespace Ovra
