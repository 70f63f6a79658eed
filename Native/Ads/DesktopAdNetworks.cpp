// The desktop's ad networks.
#include "Native/Ads/DesktopAdNetworks.h"

#include "Native/Ads/AdUnitCatalogue.h"
#include "Runtime/Bridge/JsonReply.h"
#include "Runtime/Bridge/JsonWriter.h"

namespace Native {

using Ovra::Internal::JsonReply;
using Ovra::Internal::JsonWriter;

namespace {

// Creates the four simulated networks and wires their bridge tags to them. Install builds the
// networks around one shared screen, then registers handlers per network; a handler turns a
// message into a load, show or query and sends the outcomes back under the tags the game listens
// to. AdMob and FacebookAds ads are addressed by prefix and ad id, IronSource has one fixed unit
// per full-screen format, and UnityAds uses the ad id itself as the unit. IronSource's rewarded ad
// also reloads itself in a loop through KeepRewardedLoaded.
std::string BoolText(bool value) {
    return value ? "true" : "false";
}

std::string Failure(int code, const std::string& message) {
    return JsonWriter().Int("code", code).String("message", message).ToString();
}

// The SDK keeps its rewarded ad loaded by itself: it loads again until it fills, and after every show.
void KeepRewardedLoaded(const std::weak_ptr<SimulatedAdNetwork>& weak) {
    const auto self = weak.lock();
    // Ends the loop once the network is gone; nothing else stops the retries before a fill.
    if (!self) {
        return;
    }
    self->Load("rewarded", [weak](bool filled) {
        if (filled) {
            weak.lock()->Send("IronSourceBridgeOnRewardedAdLoaded", "");
        } else {
            // Nothing is sent for a missed fill; the game hears only of the load that succeeds.
            KeepRewardedLoaded(weak);
        }
    });
}

} // namespace

std::shared_ptr<DesktopAdNetworks> DesktopAdNetworks::Install(std::shared_ptr<DesktopMessageBridge> transport,
                                                              std::shared_ptr<IAdTimeline> timeline,
                                                              SimulatedNetworkSettings settings) {
    auto networks = std::make_shared<DesktopAdNetworks>();
    for (const char* name : {"AdMob", "FacebookAds", "IronSource", "UnityAds"}) {
        // Works on the by-value copy, so the caller's settings stay as they were. A starting seed
        // of 10 gives AdMob 11, FacebookAds 12, IronSource 13 and UnityAds 14.
        settings.seed += 1; // each network draws its own sequence
        networks->_networks[name] =
            SimulatedAdNetwork::Create(name, transport, timeline, networks->_screen, settings);
    }
    // The installers look networks up with at(), so they run after the map is filled.
    networks->InstallPerAdNetwork("AdMob");
    networks->InstallPerAdNetwork("FacebookAds");
    networks->InstallIronSource();
    networks->InstallUnityAds();
    return networks;
}

void DesktopAdNetworks::SetSettings(const SimulatedNetworkSettings& settings) {
    for (const auto& [name, network] : _networks) {
        // Each network receives the same seed here, whereas Install gives each its own.
        network->SetSettings(settings);
    }
}

std::vector<PlacedBanner> DesktopAdNetworks::Banners() const {
    std::vector<PlacedBanner> banners;
    // Both the map and the copied result are in name order, which keeps a banner on the same strip
    // from frame to frame while the set of visible banners is unchanged.
    for (const auto& [name, network] : _networks) {
        for (const auto& [unit, placement] : network->Banners()) {
            banners.push_back({name, unit, placement});
        }
    }
    return banners;
}

void DesktopAdNetworks::AnswerConnectionTests(bool reachable) {
    // Needs the "AdMob" entry that Install creates. The tag is not an ad tag; this network only
    // carries the answer.
    const std::weak_ptr<SimulatedAdNetwork> weak = _networks.at("AdMob");
    _networks.at("AdMob")->Answer("Platform_testConnection", [weak, reachable](const std::string& body) {
        // The handler returns an empty text at once and the real answer goes through ReplyLater
        // with a delay of 0. The value of reachable is fixed when the handler is registered.
        weak.lock()->ReplyLater(body, 0.0, [reachable](const std::string&) { return BoolText(reachable); });
        return std::string();
    });
}

void DesktopAdNetworks::InstallPerAdNetwork(const std::string& name) {
    const auto& network = _networks.at(name);
    const std::string bridgeName = name + "Bridge";
    // The handler holds a plain pointer, so the network must outlive any call to it.
    network->Answer(bridgeName + "Initialize",
                    [raw = network.get()](const std::string& body) { return raw->StartReply(body); });
    AdUnitCatalogue::InstallCreation(network, bridgeName);
}

void DesktopAdNetworks::InstallIronSource() {
    const auto& network = _networks.at("IronSource");
    const std::weak_ptr<SimulatedAdNetwork> weak = network;
    network->Answer("IronSourceBridgeInitialize", [weak](const std::string& body) {
        // Starts the rewarded loop along with the initialization, since this bridge has no message
        // that loads a rewarded ad.
        KeepRewardedLoaded(weak);
        return weak.lock()->StartReply(body);
    });
    // IronSource has no entry among the full-screen kinds, so this adds the banner and destroy
    // tags only; the full-screen tags follow below.
    AdUnitCatalogue::InstallCreation(network, "IronSourceBridge");
    network->Answer("IronSourceBridgeHasInterstitialAd",
                    [weak](const std::string&) { return BoolText(weak.lock()->IsReady("interstitial")); });
    network->Answer("IronSourceBridgeHasRewardedAd",
                    [weak](const std::string&) { return BoolText(weak.lock()->IsReady("rewarded")); });
    network->Answer("IronSourceBridgeLoadInterstitialAd", [weak](const std::string&) {
        weak.lock()->Load("interstitial", [weak](bool filled) {
            // The tag and the body are chosen by the same flag: a fill sends an empty body, a miss
            // the failure's JSON.
            weak.lock()->Send(filled ? "IronSourceBridgeOnInterstitialAdLoaded"
                                     : "IronSourceBridgeOnInterstitialAdFailedToLoad",
                              filled ? "" : Failure(509, "No fill"));
        });
        return std::string();
    });
    network->Answer("IronSourceBridgeShowInterstitialAd", [weak](const std::string&) {
        // The unit has to match the one loaded and queried above. The close callback ignores its
        // watched flag because an interstitial gives no reward.
        weak.lock()->Show(
            "interstitial", "interstitial", false,
            {[weak] {
                 weak.lock()->Send("IronSourceBridgeOnInterstitialAdFailedToShow", Failure(520, "Not ready"));
             },
             [weak] { weak.lock()->Send("IronSourceBridgeOnInterstitialAdClicked", ""); },
             [weak](bool) { weak.lock()->Send("IronSourceBridgeOnInterstitialAdClosed", ""); }});
        return std::string();
    });
    network->Answer("IronSourceBridgeShowRewardedAd", [weak](const std::string&) {
        weak.lock()->Show("rewarded", "rewarded", true,
                          {[weak] {
                               weak.lock()->Send("IronSourceBridgeOnRewardedAdFailedToShow",
                                                 Failure(520, "Not ready"));
                               // A failed show restarts loading as well, so a later attempt can
                               // find an ad ready.
                               KeepRewardedLoaded(weak);
                           },
                           [weak] { weak.lock()->Send("IronSourceBridgeOnRewardedAdClicked", ""); },
                           [weak](bool watched) {
                               // The close is sent before the reload begins, so the game hears
                               // that this ad ended before it hears that the next one is loaded.
                               weak.lock()->Send("IronSourceBridgeOnRewardedAdClosed", BoolText(watched));
                               KeepRewardedLoaded(weak);
                           }});
        return std::string();
    });
}

void DesktopAdNetworks::InstallUnityAds() {
    const auto& network = _networks.at("UnityAds");
    const std::weak_ptr<SimulatedAdNetwork> weak = network;
    network->Answer("UnityAdsBridgeInitialize",
                    [weak](const std::string& body) { return weak.lock()->StartReply(body); });
    AdUnitCatalogue::InstallCreation(network, "UnityAdsBridge");
    // The whole message is the ad id, which is also the unit.
    network->Answer("UnityAdsBridgeHasRewardedAd",
                    [weak](const std::string& adId) { return BoolText(weak.lock()->IsReady(adId)); });
    network->Answer("UnityAdsBridgeLoadRewardedAd", [weak](const std::string& body) {
        const auto self = weak.lock();
        std::string callbackTag;
        std::string adId;
        // A body that raises std::invalid_argument here starts no load and sends nothing, as there
        // is no callback tag to answer to.
        try {
            const auto request = JsonReply::Parse(body);
            callbackTag = request.RequiredString("callback_tag");
            adId = request.String("message");
        } catch (const std::invalid_argument&) {
            return std::string();
        }
        self->Load(adId, [weak, callbackTag, adId](bool filled) {
            const auto network = weak.lock();
            // The caller's own tag gets "true" or "false" for either outcome and comes first; the
            // general loaded message follows only on a fill. A miss therefore sends one message, a
            // fill two.
            network->Send(callbackTag, BoolText(filled));
            if (filled) {
                network->Send("UnityAdsBridgeOnLoaded", adId);
            }
        });
        return std::string();
    });
    network->Answer("UnityAdsBridgeShowRewardedAd", [weak](const std::string& adId) {
        // Copies the ad id, so the failure callback can use this helper after the handler has
        // returned.
        const auto message = [adId](const char* key, const std::string& text) {
            return JsonWriter().String("ad_id", adId).String(key, text).ToString();
        };
        weak.lock()->Show(
            adId, "placement " + adId, true,
            {[weak, message] {
                 weak.lock()->Send("UnityAdsBridgeOnFailedToShow", message("message", "Not ready"));
             },
             [] {},
             [weak, adId](bool watched) {
                 // The watched flag goes out as a JSON boolean beside the ad id, where IronSource
                 // sends it as bare text.
                 weak.lock()->Send("UnityAdsBridgeOnClosed",
                                   JsonWriter().String("ad_id", adId).Bool("rewarded", watched).ToString());
             }});
        return std::string();
    });
}

} // namespace Native
