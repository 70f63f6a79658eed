// What the network adapters share: initialisation, banner sizes, one native-backed ad per ad id, destroying.
#pragma once

#include "Runtime/Ads/AdResult.h"
#include "Runtime/Ads/Objects/IBannerAd.h"
#include "Runtime/Ads/Objects/IFullScreenAd.h"
#include "Runtime/Bridge/IAsyncHelper.h"
#include "Runtime/Bridge/IMessageBridge.h"
#include "Runtime/Core/ILogger.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace Ovra::Internal {

class AdapterCore final : public std::enable_shared_from_this<AdapterCore> {
public:
    // `name` opens the log lines ("AdMob"); `bridgeName` opens the network-wide tags ("AdMobBridge");
    // `network` is the configuration's network id ("ad_mob").
    static std::shared_ptr<AdapterCore> Create(std::shared_ptr<IMessageBridge> bridge,
                                               std::shared_ptr<ILogger> logger, std::string name,
                                               std::string bridgeName, std::string network);

    // Builds the native-backed ad; the destroyer it is given calls DestroyAd for its ad id.
    using FullScreenBuilder = std::function<std::shared_ptr<IFullScreenAd>(std::function<void()> destroyer)>;

    // "{bridgeName}Initialize" sent asynchronously; true when the SDK says it is ready.
    Task<bool> Initialize(const std::string& body);
    // The size in pixels the native side gives for a size code; a malformed reply counts as 0 x 0.
    std::pair<float, float> GetBannerAdSize(std::int32_t sizeCode);
    // The banner for the ad id, created once; null when the native side refuses it.
    std::shared_ptr<IBannerAd> CreateBannerAd(const std::string& adId, std::int32_t sizeCode,
                                              const char* sizeName, const std::string& prefix);
    // The full-screen ad for the ad id, created once with `createTag`; null when the native side refuses it.
    std::shared_ptr<IFullScreenAd> CreateFullScreenAd(const std::string& adId, const std::string& createTag,
                                                      const FullScreenBuilder& builder);
    // A native-backed full-screen ad of this network shown through the shared displayer.
    std::shared_ptr<IFullScreenAd> MakeFullScreenAd(const std::string& prefix, const std::string& adId,
                                                    std::function<AdResult(const std::string&)> parser,
                                                    std::function<void()> destroyer) const;
    // `operation` names the log line ("DestroyAd"); false for an ad id this adapter never created.
    bool DestroyAd(const std::string& adId, const std::string& operation = "DestroyAd");

    void Log(const std::string& line) const { _logger->Debug(_name + ": " + line); }
    const std::shared_ptr<IMessageBridge>& Bridge() const { return _bridge; }
    const std::shared_ptr<ILogger>& Logger() const { return _logger; }
    const std::string& Network() const { return _network; }
    IAsyncHelper<AdResult>& Displayer() const { return *_displayer; }

    // How a close message reads: interstitials and app open ads always complete; rewarded kinds complete
    // only when the payload says the reward was earned.
    static AdResult AlwaysCompleted(const std::string&) { return AdResult::Completed; }
    static AdResult CompletedWhenRewarded(const std::string& message);

private:
    AdapterCore(std::shared_ptr<IMessageBridge> bridge, std::shared_ptr<ILogger> logger, std::string name,
                std::string bridgeName, std::string network);
    std::function<void()> DestroyerFor(const std::string& adId, std::string operation);

    std::shared_ptr<IMessageBridge> _bridge;
    std::shared_ptr<ILogger> _logger;
    std::string _name;
    std::string _bridgeName;
    std::string _network;
    std::map<std::string, std::shared_ptr<IAd>> _ads;
    IAsyncHelper<AdResult>* _displayer;
};

} // namespace Ovra::Internal
