// Retries with a growing delay, one loop at a time, until the work succeeds or a stop is asked for.
#pragma once

#include "Runtime/Ads/Objects/IRetrier.h"
#include "Runtime/Ads/Objects/LifetimeToken.h"

namespace Ovra {

class Retrier final : public IRetrier {
public:
    // Delays start at `baseDelay` seconds and grow by `multiplier` up to `limit` seconds.
    Retrier(float baseDelay, float multiplier, float limit)
        : _baseDelay(baseDelay), _multiplier(multiplier), _limit(limit) {}

    // Returns at once while a loop is running. The first attempt comes after the base delay; each further
    // one after the grown delay, counted from the end of the previous attempt.
    Task<void> Process(std::function<Task<bool>()> processor) override;
    // Ends a running loop at its next wake-up, without another attempt.
    void Stop() override;

private:
    // True (and the loop is over) when a stop was asked for.
    bool StopRequested();

    float _baseDelay;
    float _multiplier;
    float _limit;
    bool _processing = false;
    bool _stopRequested = false;
    Internal::LifetimeToken _lifetime;
};

} // namespace Ovra
