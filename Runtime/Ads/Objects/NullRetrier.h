// Never retries: used where the configuration gives no reload parameters.
#pragma once

#include "Runtime/Ads/Objects/IRetrier.h"

namespace Ovra {

class NullRetrier final : public IRetrier {
public:
    Task<void> Process(std::function<Task<bool>()> /*processor*/) override {
        return Task<void>::CompletedTask();
    }
    void Stop() override {}
};

} // namespace Ovra
