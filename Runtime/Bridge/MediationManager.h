// The one full-screen ad displayer shared by every network: at most one full-screen ad shows at a time.
#pragma once

#include "Runtime/Ads/AdResult.h"
#include "Runtime/Bridge/AsyncHelper.h"

namespace Ovra::Internal {

class MediationManager {
public:
    static MediationManager& Instance();
    AsyncHelper<AdResult>& AdDisplayer() { return _adDisplayer; }

private:
    MediationManager() = default;
    AsyncHelper<AdResult> _adDisplayer;
};

} // namespace Ovra::Internal
