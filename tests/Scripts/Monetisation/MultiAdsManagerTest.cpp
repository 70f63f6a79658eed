// The game's ads service over the real ads manager and the desktop ad networks: where its configuration
// comes from, what a show does to the music, the banner's place and the click conversions.
#include "Monetisation/MultiAdsManager.h"

#include "Data/Prefs.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/Headless/Headless.h"
#include "Engine2D/Log.h"
#include "Engine2D/Random.h"
#include "Engine2D/Resources.h"
#include "Runtime/Core/Platform.h"
#include "UI/SoundManager.h"
#include "support/AdNetworksHost.h"
#include "support/RecordedAnalytics.h"
#include "support/ScopedMemoryStore.h"

#include <gtest/gtest.h>
#include <map>
#include <stdexcept>

namespace {

using Dominoes::MultiAdsManager;
using Ovra::AdResult;

// Remote values from a table; an unreachable configuration throws as a lookup for a missing default does.
class ScriptedRemoteConfig final : public Ovra::IRemoteConfigManager {
public:
    Ovra::Task<bool> Initialize() override { return Ovra::Task<bool>::FromResult(true); }
    void Destroy() override {}
    // Just the exact text "true" counts; "True" or "1" read as false.
    bool GetBool(const std::string& key) override { return Value(key) == "true"; }
    // Text that is no number makes std::stod throw, so this getter can fail even for a key that is
    // present.
    double GetDouble(const std::string& key) override { return std::stod(Value(key)); }
    std::string GetString(const std::string& key) override { return Value(key); }

    // Tests write here through the shared pointer the manager also holds, so a value must be in
    // place before Initialize is called.
    std::map<std::string, std::string> values;

private:
    // A missing key throws std::out_of_range, which is how the unreachable configuration is
    // played: the key is simply left out.
    std::string Value(const std::string& key) const { return values.at(key); }
};

// Only AdMob, so a manager built from it never starts ironSource, which the game's own configuration lists.
constexpr const char* ADMOB_ONLY = R"({"networks":[{"network":"ad_mob"}],"ads":[
    {"format":"banner","instance":{"network":"ad_mob","id":"b"}},
    {"format":"interstitial","instance":{"network":"ad_mob","id":"i"}},
    {"format":"rewarded","instance":{"network":"ad_mob","id":"r"}}]})";

Native::SimulatedNetworkSettings Quick() {
    return OvraTest::Predictable(1.0F, 0.1, 2.0);
}

Native::DesktopOptions PortraitView() {
    Native::DesktopOptions options;
    // A fixed size lets the banner test work out its expected position from plain numbers.
    options.viewSize = [] { return Ovra::Internal::ViewSize{1080, 1920}; };
    return options;
}

class MultiAdsManagerTest : public ::testing::Test {
protected:
    // No value leaves the key out, so the lookup throws; an empty string is stored and read back
    // as an empty document. The two are separate cases.
    std::shared_ptr<MultiAdsManager> Started(std::optional<std::string> remote) {
        if (remote) {
            config->values["ads_config"] = *remote;
        }
        auto ads = std::make_shared<MultiAdsManager>(config);
        ads->Initialize();
        return ads;
    }
    // Runs the simulated world until a rewarded ad is loaded. The manager pointer is tested first
    // because it may still be null, and the limit turns an ad that never loads into false instead
    // of an endless loop.
    bool Ready(MultiAdsManager& ads) {
        return world.RunUntil([&] { return ads.AdsManager() && ads.IsLoadedRewardedVideoAd(); }, 30.0);
    }
    // Tells from outside which configuration won: ADMOB_ONLY does not list ironSource, so a
    // recorded bridge start points to the game's own document.
    bool StartedIronSource() const {
        return world.host.native.Recorder()->Count("call", "IronSourceBridgeInitialize") > 0;
    }

    ScopedMemoryStore store;
    // Built before a test creates its manager, so warnings logged during Initialize are captured
    // too.
    Engine2D::ScopedLogCapture log;
    OvraTest::AdNetworksHost world{Quick(), PortraitView()};
    std::shared_ptr<ScriptedRemoteConfig> config = std::make_shared<ScriptedRemoteConfig>();
};

struct SourceCase {
    const char* name;
    std::optional<std::string> remote;
    bool usesOwnConfig;
    // Text the log must contain. An empty one turns the check round: no warning may mention the
    // ads configuration.
    const char* logLine;
};

class ConfigurationSourceTest : public MultiAdsManagerTest,
                                public ::testing::WithParamInterface<SourceCase> {};

TEST_P(ConfigurationSourceTest, TheRemoteDocumentIsUsedOnlyWhenItIsAnAdsConfiguration) {
    const auto& c = GetParam();
    const auto ads = Started(c.remote);
    // The wait comes before the ironSource check, since a count of zero straight after Initialize
    // could just mean that the start had not got that far.
    ASSERT_TRUE(Ready(*ads)) << "a usable configuration always comes out";
    EXPECT_EQ(StartedIronSource(), c.usesOwnConfig);
    if (c.logLine[0] != '\0') {
        EXPECT_TRUE(log->Contains(c.logLine));
    } else {
        EXPECT_EQ(log->Count(Engine2D::LogLevel::Warning, "ads configuration"), 0U);
    }
}

// Three outcomes are told apart: a usable document is taken, an empty text or empty object falls
// back without a warning, and the rest fall back with one. The warning says "read" when the lookup
// throws and "used" when the text arrived but does not fit.
INSTANTIATE_TEST_SUITE_P(
    Sources, ConfigurationSourceTest,
    ::testing::Values(
        SourceCase{"Remote", ADMOB_ONLY, false, ""}, SourceCase{"EmptyObject", "{}", true, ""},
        SourceCase{"Unreachable", std::nullopt, true, "remote ads configuration cannot be read"},
        SourceCase{"NotJson", "<html>502</html>", true, "remote ads configuration cannot be used"},
        SourceCase{"RootNotAnObject", "[1,2]", true, "remote ads configuration cannot be used"},
        SourceCase{"MissingInstance", R"({"ads":[{"format":"banner"}]})", true,
                   "remote ads configuration cannot be used"},
        SourceCase{"WrongType", R"({"networks":[{"network":"unity_ads","app_id":"g","time_out":"x"}]})", true,
                   "remote ads configuration cannot be used"},
        SourceCase{"Empty", "", true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Initialize is deliberately not called. No frames run either, so both results must have been
// delivered before the show calls returned, once each and in order.
TEST_F(MultiAdsManagerTest, BeforeItsManagerExistsNothingIsLoadedAndAShowAnswersAtOnce) {
    MultiAdsManager ads(config);
    EXPECT_FALSE(ads.IsLoadedRewardedVideoAd());
    std::vector<AdResult> results;
    ads.ShowInterstitial([&](AdResult r) { results.push_back(r); });
    ads.ShowRewardedVideoAd([&](AdResult r) { results.push_back(r); });
    ads.ShowBannerAd();
    EXPECT_EQ(results, (std::vector<AdResult>{AdResult::NotInitialized, AdResult::NotInitialized}));
    EXPECT_EQ(ads.GetBannerAdSize(), (std::pair<float, float>{0.0F, 0.0F}));
}

TEST_F(MultiAdsManagerTest, TheMusicIsSilentDuringAShowAndComesBackAsTheSettingsSay) {
    Engine2D::Headless headless;
    auto* object = headless.GetEngine().GetSceneGraph().CreateObject("SoundManager");
    auto* sound = object->AddComponent<SoundManager>();
    const auto ads = Started(ADMOB_ONLY);
    ASSERT_TRUE(Ready(*ads));
    // The second pass catches a restore that goes to full volume regardless of the setting: the
    // volume must go 1, 0, 1 with music on and stay at 0 with it off.
    for (const int music : {1, 0}) {
        store->SetInt(Prefs::music, music);
        sound->UpdateVolume();
        std::optional<AdResult> result;
        ads->ShowRewardedVideoAd([&](AdResult r) { result = r; });
        // The volume has to be sampled while the ad is on screen; after the result it is already
        // restored.
        ASSERT_TRUE(world.RunUntil([&] { return world.networks->Screen()->Current().has_value(); }, 5.0));
        EXPECT_FLOAT_EQ(sound->musicSource->Volume(), 0.0F);
        ASSERT_TRUE(world.RunUntil([&] { return result.has_value(); }, 10.0));
        EXPECT_EQ(*result, AdResult::Completed);
        EXPECT_FLOAT_EQ(sound->musicSource->Volume(), music == 1 ? 1.0F : 0.0F)
            << "music switched off stays off";
        // The next pass shows a rewarded ad again, so it must not start before one is loaded.
        ASSERT_TRUE(world.RunUntil([&] { return ads->IsLoadedRewardedVideoAd(); }, 10.0));
    }
}

TEST_F(MultiAdsManagerTest, TheBannerSitsAtTheBottomCentreOfTheView) {
    const auto ads = Started(ADMOB_ONLY);
    ads->ShowBannerAd();
    ASSERT_TRUE(world.RunUntil([&] { return ads->AdsManager()->BannerAd()->IsLoaded(); }, 10.0));
    // This is a copy of the banner's state at this moment, which is why the check after hiding
    // looks the banner up again. The key ends in the id "b" from ADMOB_ONLY.
    const auto placed = world.networks->Network("AdMob").Banners().at("AdMobBannerAdb");
    const auto [width, height] = ads->GetBannerAdSize();
    const auto view = Ovra::Platform::GetViewSize();
    EXPECT_TRUE(placed.visible);
    ASSERT_EQ(view.width, 1080);
    // Positions are the banner's top left corner, counted from the top of the view. A banner of
    // 320 by 50 would sit at x = 540 - 160 = 380 and y = 1920 - 50 = 1870.
    EXPECT_EQ(placed.x, static_cast<int>(1080 / 2 - width / 2));
    EXPECT_EQ(placed.y, static_cast<int>(1920 - height));
    ads->HideBannerAd();
    EXPECT_FALSE(world.networks->Network("AdMob").Banners().at("AdMobBannerAdb").visible);
}

TEST_F(MultiAdsManagerTest, AClickOnAFullScreenAdCountsAsAClickedAdConversion) {
    TestSupport::RecordedAnalytics analytics;
    auto clicking = Quick();
    clicking.clickRate = 1.0F;
    // Set before the manager starts, so its ads are loaded and shown with every one being clicked.
    world.networks->SetSettings(clicking);
    const auto ads = Started(ADMOB_ONLY);
    // Ready looks at rewarded ads only, so the interstitial needs a wait of its own.
    ASSERT_TRUE(world.RunUntil([&] { return ads->AdsManager()->InterstitialAd()->IsLoaded(); }, 30.0));
    std::optional<AdResult> result;
    ads->ShowInterstitial([&](AdResult r) { result = r; });
    ASSERT_TRUE(world.RunUntil([&] { return result.has_value(); }, 10.0));
    const auto lines = analytics.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "conversion_clicked_ad"), 1);
}

// The parser's own fuzzing covers the document; here mangled copies of the game's configuration go the
// manager's way: each leaves the game with ads, and nothing escapes to the caller.
TEST_F(MultiAdsManagerTest, MangledRemoteDocumentsAlwaysLeaveTheGameWithAds) {
    const std::string own = Engine2D::Resources().LoadText(MultiAdsManager::DEFAULT_CONFIG);
    // The fixed seed produces the same documents on each run, so a failing one, printed by the
    // assertions, can be reproduced.
    Engine2D::Random random(41);
    constexpr int DOCUMENTS = 300;
    for (int i = 0; i < DOCUMENTS; ++i) {
        std::string mangled = own;
        // The upper bound of Range is exclusive, giving one to five changes and an index below the
        // size. Erasing can use up the text, hence the check for empty before the next index is
        // drawn.
        for (int cut = random.Range(1, 6); cut > 0 && !mangled.empty(); --cut) {
            const auto at = static_cast<std::size_t>(random.Range(0, static_cast<int>(mangled.size())));
            switch (random.Range(0, 3)) {
            case 0:
                // A count reaching past the end is cut short by std::string, so no extra bound is
                // needed.
                mangled.erase(at, static_cast<std::size_t>(random.Range(1, 40)));
                break;
            case 1:
                // The literal has eleven characters; index 11 is its terminator, so a zero byte is
                // inserted at times as well.
                mangled.insert(at, 1, "{}[]\":,0-e\\"[random.Range(0, 12)]);
                break;
            default:
                mangled[at] = static_cast<char>(random.Range(0, 256));
                break;
            }
        }
        config->values["ads_config"] = mangled;
        MultiAdsManager ads(config);
        ASSERT_NO_THROW(ads.Initialize()) << mangled;
        // No frames have run since Initialize, so the manager must exist by the time that call
        // returns.
        ASSERT_NE(ads.AdsManager(), nullptr) << mangled;
    }
}

} // namespace
