// Any ad: it can be loaded, asked whether it is, and observed.
#pragma once

#include "Runtime/Ads/Objects/AdObserver.h"
#include "Runtime/Core/IObserverManager.h"
#include "Runtime/Core/Task.h"

namespace Ovra {

class IAd : public IObserverManager<AdObserver> {
public:
    virtual bool IsLoaded() = 0;
    // Yields whether the ad is ready to show; a network problem yields false, never a failed task.
    virtual Task<bool> Load() = 0;
};

} // namespace Ovra
