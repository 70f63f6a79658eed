// How a failed load is retried: "reload_params" [first delay, multiplier, longest delay], or never.
#pragma once

#include "Runtime/Ads/Config/ConfigNode.h"
#include "Runtime/Ads/Objects/IRetrier.h"

#include <functional>
#include <memory>

namespace Ovra {

class RetrierConfig {
public:
    // Absent, not an array, or fewer than three elements: no retries. Elements after the third are ignored.
    static RetrierConfig Parse(const Internal::ConfigNode& node);
    // A new retrier on every call.
    std::shared_ptr<IRetrier> Create() const { return _creator(); }

private:
    explicit RetrierConfig(std::function<std::shared_ptr<IRetrier>()> creator)
        : _creator(std::move(creator)) {}
    std::function<std::shared_ptr<IRetrier>()> _creator;
};

} // namespace Ovra
