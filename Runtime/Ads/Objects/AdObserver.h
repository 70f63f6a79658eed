// What an ad tells its observers; each callback is optional and only a set one is called.
#pragma once

#include "Runtime/Ads/Objects/AdLoadResult.h"

#include <functional>

namespace Ovra {

struct AdObserver {
    std::function<void()> OnLoaded;
    std::function<void(const AdLoadResult&)> OnLoadResult;
    std::function<void()> OnClicked;
};

} // namespace Ovra
