// Unity Ads' start-up race against its time-out.
#include "Runtime/Ads/Config/UnityAdsConfig.h"

#include "Runtime/Core/TaskCombinators.h"

namespace Ovra {

namespace {

Task<void> Finished(Task<bool> task) {
    co_await task;
}

} // namespace

Task<void> UnityAdsConfig::Initialize() {
    const auto plugin = MakePlugin();
    const std::vector<Task<void>> race{Delay(static_cast<double>(_timeOut)),
                                       Finished(plugin->Initialize(_appId, false))};
    co_await WhenAny(race);
}

} // namespace Ovra
