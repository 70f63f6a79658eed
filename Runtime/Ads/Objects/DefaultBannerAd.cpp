// Native banner.
#include "Runtime/Ads/Objects/DefaultBannerAd.h"

namespace Ovra {

// Logs its creation and starts listening for load events once the base has taken over the strings
// and callbacks, from which Bridge() and Messages() then supply what the geometry helper needs.
DefaultBannerAd::DefaultBannerAd(std::string prefix, std::shared_ptr<IMessageBridge> bridge,
                                 std::shared_ptr<ILogger> logger, std::function<void()> destroyer,
                                 std::string network, std::string adId, std::pair<float, float> size)
    : DefaultAd("DefaultBannerAd", std::move(prefix), std::move(bridge), std::move(logger),
                std::move(destroyer), std::move(network), std::move(adId)),
      _helper(Bridge(), Messages(), size) {
    Log(Describe("constructor"));
    ListenToLoadEvents();
}

} // namespace Ovra
