// How long a capper holds after each cap: a configured interval, or none at all.
#pragma once

#include "Runtime/Ads/Config/ConfigNode.h"
#include "Runtime/Ads/Objects/ICapper.h"

#include <functional>
#include <memory>

namespace Ovra {

class IntervalConfig {
public:
    // The key's seconds when present; otherwise a capper that never caps on its own.
    static IntervalConfig Parse(const Internal::ConfigNode& node, std::string_view key);
    // A new capper on every call.
    std::shared_ptr<ICapper> Create() const { return _creator(); }

private:
    explicit IntervalConfig(std::function<std::shared_ptr<ICapper>()> creator)
        : _creator(std::move(creator)) {}
    std::function<std::shared_ptr<ICapper>()> _creator;
};

} // namespace Ovra
