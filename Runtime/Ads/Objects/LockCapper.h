// Caps only while locked; `Cap` unlocks. Used where no interval is configured, so it never caps there.
#pragma once

#include "Runtime/Ads/Objects/ICapper.h"

namespace Ovra {

class LockCapper final : public ICapper {
public:
    bool IsCapped() override { return _locked; }
    void Cap() override { _locked = false; }
    void Lock() override { _locked = true; }
    void Unlock() override { _locked = false; }

private:
    bool _locked = false;
};

} // namespace Ovra
