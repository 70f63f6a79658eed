// The network adapters' shared routines.
#include "Runtime/Ads/Adapters/AdapterCore.h"

#include "Runtime/Ads/Objects/DefaultBannerAd.h"
#include "Runtime/Ads/Objects/DefaultFullScreenAd.h"
#include "Runtime/Ads/Objects/GuardedBannerAd.h"
#include "Runtime/Ads/Objects/GuardedFullScreenAd.h"
#include "Runtime/Bridge/JsonReply.h"
#include "Runtime/Bridge/JsonWriter.h"
#include "Runtime/Bridge/MediationManager.h"
#include "Runtime/Core/Utils.h"

#include <stdexcept>

namespace Ovra::Internal {

// Sends a network's requests over the bridge and keeps one ad per ad id in _ads. Creating looks in
// the map, then asks the native side, and stores the guarded ad only once that side agrees;
// DestroyAd drops the entry only once it confirms. Each ad's destroyer leads back here through a
// weak pointer, so a core must be owned by a shared_ptr, which Create ensures.
std::shared_ptr<AdapterCore> AdapterCore::Create(std::shared_ptr<IMessageBridge> bridge,
                                                 std::shared_ptr<ILogger> logger, std::string name,
                                                 std::string bridgeName, std::string network) {
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<AdapterCore>(new AdapterCore(std::move(bridge), std::move(logger), std::move(name),
                                                        std::move(bridgeName), std::move(network)));
}

AdapterCore::AdapterCore(std::shared_ptr<IMessageBridge> bridge, std::shared_ptr<ILogger> logger,
                         std::string name, std::string bridgeName, std::string network)
    : _bridge(std::move(bridge)), _logger(std::move(logger)), _name(std::move(name)),
      _bridgeName(std::move(bridgeName)), _network(std::move(network)),
      _displayer(&MediationManager::Instance().AdDisplayer()) {
    // Tests the members, not the parameters, which have been moved from by now; the message reads
    // _name for the same reason.
    if (!_bridge || !_logger) {
        throw std::invalid_argument(_name + " needs a bridge and a logger");
    }
}

Task<bool> AdapterCore::Initialize(const std::string& body) {
    // The local copy keeps the bridge alive while the call is pending. No member is read after the
    // co_await, so the reply can arrive after this core has gone.
    const auto bridge = _bridge;
    const std::string reply = co_await bridge->CallAsync(_bridgeName + "Initialize", body);
    co_return Utils::ToBool(reply);
}

std::pair<float, float> AdapterCore::GetBannerAdSize(std::int32_t sizeCode) {
    const std::string reply = _bridge->Call(_bridgeName + "GetBannerAdSize", std::to_string(sizeCode));
    // A malformed reply is logged and does not stop CreateBannerAd, which goes on with a size of 0
    // x 0.
    try {
        const auto body = JsonReply::Parse(reply);
        return {static_cast<float>(body.Int("width")), static_cast<float>(body.Int("height"))};
    } catch (const std::invalid_argument& e) {
        Log(std::string("GetBannerAdSize: malformed reply: ") + e.what());
        return {0.0f, 0.0f};
    }
}

std::shared_ptr<IBannerAd> AdapterCore::CreateBannerAd(const std::string& adId, std::int32_t sizeCode,
                                                       const char* sizeName, const std::string& prefix) {
    Log("CreateBannerAd: id = " + adId + " size = " + sizeName);
    // A known id returns the first banner, whatever size or prefix this call names. Banners and
    // full-screen ads share the map, so an id held by a full-screen ad fails the cast and gives
    // null.
    if (const auto found = _ads.find(adId); found != _ads.end()) {
        return std::dynamic_pointer_cast<IBannerAd>(found->second);
    }
    const auto request = JsonWriter().String("adId", adId).Int("adSize", sizeCode).ToString();
    // A refusal stores nothing, so a later call with the same id asks the native side again.
    if (!Utils::ToBool(_bridge->Call(_bridgeName + "CreateBannerAd", request))) {
        return nullptr;
    }
    const auto size = GetBannerAdSize(sizeCode);
    auto inner = std::make_shared<DefaultBannerAd>(prefix, _bridge, _logger, DestroyerFor(adId, "DestroyAd"),
                                                   _network, adId, size);
    auto ad = std::make_shared<GuardedBannerAd>(std::move(inner));
    _ads[adId] = ad;
    return ad;
}

std::shared_ptr<IFullScreenAd> AdapterCore::CreateFullScreenAd(const std::string& adId,
                                                               const std::string& createTag,
                                                               const FullScreenBuilder& builder) {
    Log("CreateFullScreenAd: id = " + adId);
    if (const auto found = _ads.find(adId); found != _ads.end()) {
        return std::dynamic_pointer_cast<IFullScreenAd>(found->second);
    }
    if (!Utils::ToBool(_bridge->Call(createTag, adId))) {
        return nullptr;
    }
    // The builder runs only after the native side has agreed, and receives the destroyer that will
    // call DestroyAd for this id.
    auto ad = std::make_shared<GuardedFullScreenAd>(builder(DestroyerFor(adId, "DestroyAd")));
    _ads[adId] = ad;
    return ad;
}

// Neither asks the native side nor touches _ads; CreateFullScreenAd does both around the builder
// that calls this.
std::shared_ptr<IFullScreenAd>
AdapterCore::MakeFullScreenAd(const std::string& prefix, const std::string& adId,
                              std::function<AdResult(const std::string&)> parser,
                              std::function<void()> destroyer) const {
    return std::make_shared<DefaultFullScreenAd>(prefix, _bridge, _logger, *_displayer, std::move(destroyer),
                                                 std::move(parser), _network, adId);
}

bool AdapterCore::DestroyAd(const std::string& adId, const std::string& operation) {
    Log(operation + ": id = " + adId);
    // An unknown id stops here, before the bridge is called, so destroying twice sends one request
    // once the first has succeeded.
    const auto found = _ads.find(adId);
    if (found == _ads.end()) {
        return false;
    }
    // On a refusal the entry stays, so the ad can still be found and destroyed later.
    if (!Utils::ToBool(_bridge->Call(_bridgeName + "DestroyAd", adId))) {
        return false;
    }
    // Releases only the map's share; a caller still holding the ad keeps the object. The next
    // create call for this id starts afresh on the native side.
    _ads.erase(found);
    return true;
}

AdResult AdapterCore::CompletedWhenRewarded(const std::string& message) {
    return Utils::ToBool(message) ? AdResult::Completed : AdResult::Canceled;
}

std::function<void()> AdapterCore::DestroyerFor(const std::string& adId, std::string operation) {
    // Weak: the ad keeps its destroyer and must not keep the adapter alive through it.
    return [weak = weak_from_this(), adId, operation = std::move(operation)] {
        // Once the core has gone the destroyer does nothing; otherwise the lock keeps it alive
        // until DestroyAd returns.
        if (const auto core = weak.lock()) {
            core->DestroyAd(adId, operation);
        }
    };
}

} // namespace Ovra::Internal
