// Caps for a fixed interval after each `Cap`, and while locked.
#pragma once

#include "Runtime/Ads/Objects/ICapper.h"
#include "Runtime/Ads/Objects/LifetimeToken.h"
#include "Runtime/Core/Task.h"

namespace Ovra {

class Capper final : public ICapper {
public:
    explicit Capper(float interval) : _interval(interval) {}

    bool IsCapped() override { return _capped || _locked; }
    // Each call starts its own wait, so a second `Cap` within the interval does not extend it.
    void Cap() override;
    void Lock() override { _locked = true; }
    void Unlock() override { _locked = false; }

private:
    Task<void> UncapLater();

    float _interval;
    bool _capped = false;
    bool _locked = false;
    Internal::LifetimeToken _lifetime;
};

} // namespace Ovra
