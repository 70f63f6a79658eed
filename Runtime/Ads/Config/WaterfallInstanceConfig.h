// An ordered list of instances as the instance of a format: their ads are the items of a waterfall.
#pragma once

#include "Runtime/Ads/Config/IAdInstanceConfig.h"

#include <vector>

namespace Ovra {

// `Multi` collects the children's ads in priority order.
template <class T, class Multi>
class WaterfallInstanceConfig final : public IAdInstanceConfig<T> {
public:
    explicit WaterfallInstanceConfig(std::vector<std::shared_ptr<IAdInstanceConfig<T>>> instances)
        : _instances(std::move(instances)) {}

    std::shared_ptr<T> CreateAd(INetworkConfigManager& manager) override {
        auto waterfall = std::make_shared<Multi>();
        for (const auto& instance : _instances) {
            waterfall->AddItem(instance->CreateAd(manager));
        }
        return waterfall;
    }

private:
    std::vector<std::shared_ptr<IAdInstanceConfig<T>>> _instances;
};

} // namespace Ovra
