// Reads the "instance" of an ad entry: an object is one ad unit, an array a waterfall of instances.
#pragma once

#include "Runtime/Ads/Config/AdKind.h"
#include "Runtime/Ads/Config/AdsConfigUtils.h"
#include "Runtime/Ads/Config/ConfigNode.h"
#include "Runtime/Ads/Config/SingleInstanceConfig.h"
#include "Runtime/Ads/Config/WaterfallInstanceConfig.h"

#include <stdexcept>

namespace Ovra {

template <class T>
class AdInstanceConfig {
public:
    // Waterfalls nest deeper than this only in a broken or hostile document; refusing them keeps parsing
    // and building off the end of the stack.
    static constexpr int MAX_DEPTH = 16;

    static std::shared_ptr<IAdInstanceConfig<T>> Parse(AdFormat format, const nlohmann::json& node,
                                                       int depth = 0) {
        if (depth > MAX_DEPTH) {
            throw std::invalid_argument("Ads configuration: \"instance\" nests deeper than " +
                                        std::to_string(MAX_DEPTH) + " waterfalls");
        }
        if (node.is_array()) {
            std::vector<std::shared_ptr<IAdInstanceConfig<T>>> children;
            for (const auto& child : node) {
                children.push_back(Parse(format, child, depth + 1));
            }
            using Waterfall = WaterfallInstanceConfig<T, typename Internal::AdKind<T>::Waterfall>;
            return std::make_shared<Waterfall>(std::move(children));
        }
        const Internal::ConfigNode instance(node, "an instance");
        return std::make_shared<SingleInstanceConfig<T>>(
            format, AdsConfigUtils::ParseNetwork(instance.Required("network")), instance.String("id", ""));
    }
};

} // namespace Ovra
