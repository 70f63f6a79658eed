// Ads addressed by prefix and ad id.
#include "Native/Ads/AdUnitCatalogue.h"

#include "Runtime/Bridge/JsonReply.h"
#include "Runtime/Bridge/JsonWriter.h"

#include <map>
#include <vector>

namespace Native {

using Ovra::Internal::JsonReply;
using Ovra::Internal::JsonWriter;

namespace {

// Registers message handlers on a simulated network in two stages. InstallCreation adds the
// network-wide tags; when a create message arrives, its handler adds that one ad's own load, show
// or banner tags. Prefix plus ad id forms the unit name under which an ad is loaded, shown and
// placed, so these handlers must all build it alike. Handlers that need the network hold it
// weakly, so none of them keeps it alive.
struct FullScreenKind {
    const char* createTag;
    const char* prefix;
    const char* kind;
    bool rewarded;
};

// Tags here are suffixes that InstallCreation puts after the bridge name, so "AdMobBridge" gives
// "AdMobBridgeCreateRewardedAd". A network without an entry gets no full-screen create tags.
const std::map<std::string, std::vector<FullScreenKind>>& FullScreenKinds() {
    static const std::map<std::string, std::vector<FullScreenKind>> kinds{
        {"AdMob",
         {{"CreateAppOpenAd", "AdMobAppOpenAd", "app open", false},
          {"CreateInterstitialAd", "AdMobInterstitialAd", "interstitial", false},
          {"CreateRewardedInterstitialAd", "AdMobRewardedInterstitialAd", "rewarded interstitial", true},
          {"CreateRewardedAd", "AdMobRewardedAd", "rewarded", true}}},
        {"FacebookAds",
         {{"CreateInterstitialAd", "FacebookInterstitialAd", "interstitial", false},
          {"CreateRewardedAd", "FacebookRewardedAd", "rewarded", true}}},
    };
    return kinds;
}

// Every network passed to InstallCreation needs an entry, because the banner handler looks its
// name up with at(), which throws for a missing key.
const std::map<std::string, std::string>& BannerPrefixes() {
    static const std::map<std::string, std::string> prefixes{{"AdMob", "AdMobBannerAd"},
                                                             {"FacebookAds", "FacebookBannerAd"},
                                                             {"IronSource", "IronSourceBannerAd"},
                                                             {"UnityAds", "UnityBannerAd"}};
    return prefixes;
}

std::string Bool(bool value) {
    return value ? "true" : "false";
}

} // namespace

// The code is an index into the network's own list, so the same code can differ between networks:
// 1 is 320x100 on AdMob, 320x90 on FacebookAds and out of range on UnityAds. An unknown network or
// code gives 0x0, a size BannerStrips does not draw.
std::pair<int, int> AdUnitCatalogue::BannerSize(const std::string& network, int code) {
    static const std::map<std::string, std::vector<std::pair<int, int>>> sizes{
        {"AdMob", {{320, 50}, {320, 100}, {360, 50}, {300, 250}}},
        {"FacebookAds", {{320, 50}, {320, 90}, {320, 480}, {300, 250}}},
        {"IronSource", {{320, 50}, {320, 90}, {300, 250}}},
        {"UnityAds", {{320, 50}}},
    };
    const auto found = sizes.find(network);
    if (found == sizes.end() || code < 0 || code >= static_cast<int>(found->second.size())) {
        return {0, 0};
    }
    return found->second[static_cast<std::size_t>(code)];
}

void AdUnitCatalogue::InstallCreation(const std::shared_ptr<SimulatedAdNetwork>& network,
                                      const std::string& bridgeName) {
    const std::string name = network->Name();
    const std::weak_ptr<SimulatedAdNetwork> weak = network;
    network->Answer(bridgeName + "GetBannerAdSize", [name](const std::string& message) {
        // Stays -1 when std::stoi throws, for text that is no number as well as for one too large
        // for an int, and BannerSize turns -1 into 0x0.
        int code = -1;
        try {
            code = std::stoi(message);
        } catch (const std::exception&) {
            // Not a size code: no size.
        }
        const auto [width, height] = BannerSize(name, code);
        return JsonWriter().Int("width", width).Int("height", height).ToString();
    });
    // The message is a JSON body with the ad id and size code, unlike the full-screen create
    // messages, whose whole text is the ad id.
    network->Answer(bridgeName + "CreateBannerAd", [weak](const std::string& message) {
        const auto self = weak.lock();
        const auto body = JsonReply::Parse(message);
        const auto adId = body.String("adId");
        const auto prefix = BannerPrefixes().at(self->Name());
        InstallBannerAd(self, prefix, adId);
        const auto [width, height] = BannerSize(self->Name(), body.Int("adSize"));
        // Sets the size alone; position and visibility are left to the banner's own tags. The edit
        // captures locals by reference, so it must run before this handler returns.
        self->PlaceBanner(prefix + adId, [&](BannerPlacement& banner) {
            banner.width = width;
            banner.height = height;
        });
        return std::string("true");
    });
    if (const auto kinds = FullScreenKinds().find(name); kinds != FullScreenKinds().end()) {
        for (const auto& kind : kinds->second) {
            // The kind is captured by copy; its pointers refer to string literals, which live as
            // long as the program.
            network->Answer(bridgeName + kind.createTag, [weak, kind](const std::string& adId) {
                InstallFullScreenAd(weak.lock(), kind.prefix, adId, kind.kind, kind.rewarded);
                return std::string("true");
            });
        }
    }
    network->Answer(bridgeName + "DestroyAd", [](const std::string&) { return std::string("true"); });
}

// Shared by full-screen ads and banners, so both answer the same "_isLoaded_" and "_load_" tags.
void AdUnitCatalogue::InstallLoad(const std::shared_ptr<SimulatedAdNetwork>& network,
                                  const std::string& prefix, const std::string& adId) {
    const std::weak_ptr<SimulatedAdNetwork> weak = network;
    const std::string unit = prefix + adId;
    network->Answer(prefix + "_isLoaded_" + adId,
                    [weak, unit](const std::string&) { return Bool(weak.lock()->IsReady(unit)); });
    // The direct reply is empty. The outcome travels as a message of its own, "_onLoaded_" or
    // "_onFailedToLoad_" followed by the ad id.
    network->Answer(prefix + "_load_" + adId, [weak, unit, prefix, adId](const std::string&) {
        weak.lock()->Load(unit, [weak, prefix, adId](bool filled) {
            const auto self = weak.lock();
            if (filled) {
                self->Send(prefix + "_onLoaded_" + adId, "");
            } else {
                self->Send(prefix + "_onFailedToLoad_" + adId,
                           JsonWriter().Int("code", 3).String("message", "No fill").ToString());
            }
        });
        return std::string();
    });
}

void AdUnitCatalogue::InstallFullScreenAd(const std::shared_ptr<SimulatedAdNetwork>& network,
                                          const std::string& prefix, const std::string& adId,
                                          const std::string& kind, bool rewarded) {
    InstallLoad(network, prefix, adId);
    const std::weak_ptr<SimulatedAdNetwork> weak = network;
    network->Answer(prefix + "_show_" + adId, [weak, prefix, adId, kind, rewarded](const std::string&) {
        const auto self = weak.lock();
        // The callbacks are positional: failed to show, clicked, closed.
        ShowEvents events{
            [weak, prefix, adId] {
                weak.lock()->Send(prefix + "_onFailedToShow_" + adId,
                                  JsonWriter().Int("code", 1).String("message", "Not ready").ToString());
            },
            [weak, prefix, adId] { weak.lock()->Send(prefix + "_onClicked_" + adId, ""); },
            [weak, prefix, adId, rewarded](bool watched) {
                // Only a rewarded ad says whether it was watched: "true" or "false". For the other
                // kinds the close message is empty, whatever the player did.
                weak.lock()->Send(prefix + "_onClosed_" + adId, rewarded ? Bool(watched) : "");
            },
        };
        // This must be the unit name InstallLoad loads under, or the show would ask for an ad that
        // was never loaded.
        self->Show(prefix + adId, kind, rewarded, std::move(events));
        return std::string();
    });
}

void AdUnitCatalogue::InstallBannerAd(const std::shared_ptr<SimulatedAdNetwork>& network,
                                      const std::string& prefix, const std::string& adId) {
    InstallLoad(network, prefix, adId);
    const std::weak_ptr<SimulatedAdNetwork> weak = network;
    const std::string unit = prefix + adId;
    network->Answer(prefix + "_setVisible_" + adId, [weak, unit](const std::string& message) {
        // Only the exact text "true" shows the banner; any other message hides it.
        weak.lock()->PlaceBanner(unit, [&](BannerPlacement& banner) { banner.visible = message == "true"; });
        return std::string();
    });
    network->Answer(prefix + "_setPosition_" + adId, [weak, unit](const std::string& message) {
        const auto body = JsonReply::Parse(message);
        // Moves the banner without touching its size or visibility, so the placement messages can
        // come in any order.
        weak.lock()->PlaceBanner(unit, [&](BannerPlacement& banner) {
            banner.x = body.Int("x");
            banner.y = body.Int("y");
        });
        return std::string();
    });
    network->Answer(prefix + "_setSize_" + adId, [weak, unit](const std::string& message) {
        const auto body = JsonReply::Parse(message);
        // Replaces the size derived from the size code at creation with an explicit width and
        // height.
        weak.lock()->PlaceBanner(unit, [&](BannerPlacement& banner) {
            banner.width = body.Int("width");
            banner.height = body.Int("height");
        });
        return std::string();
    });
}

} // namespace Native
