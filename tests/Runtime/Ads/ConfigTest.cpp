// The ads configuration: what a document builds, its start-up order and time-out, and the documents it
// refuses.
#include "Engine2D/Log.h"
#include "Runtime/Ads/Config/AdsConfig.h"
#include "Runtime/Ads/Config/RetrierConfig.h"
#include "Runtime/Ads/Objects/NullRetrier.h"
#include "Runtime/Ads/Objects/Retrier.h"
#include "support/AdNetworksHost.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Counts the recorded native calls with exactly this tag, which shows whether and how often a
// network was asked to start.
std::size_t CallsOf(OvraTest::AdNetworksHost& world, const std::string& tag) {
    return world.host.native.Recorder()->Count("call", tag);
}

TEST(AdsConfigTest, RefusedDocumentsFailWithAMessageNamingTheProblem) {
    // `missingKey` picks the expected exception: std::out_of_range when true,
    // std::invalid_argument when false. `named` is a piece of text the message has to contain, so
    // that whoever wrote the document can find the faulty key.
    struct Case {
        const char* text;
        bool missingKey;
        const char* named;
    };
    // The less obvious rows: 7e522 is valid JSON syntax but too large for a double, and is still
    // reported as not JSON. 4294967296 is 2^32, one more than 32 unsigned bits hold, so it has to
    // be refused rather than wrapped to 0. 1.5 and "5" show that a time-out is neither rounded nor
    // converted from text.
    const Case cases[] = {
        {"not json", false, "not JSON"},
        {R"({"ads":[{"format":"banner","instance":{"network":"ad_mob"},"load_interval":7e522}]})", false,
         "not JSON"},
        {R"({"ads":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}]})",
         false, "nested deeper"},
        {"[]", false, "not an object"},
        {R"({"ads":[{"instance":{"network":"ad_mob"}}]})", true, "\"format\""},
        {R"({"ads":[{"format":"banner"}]})", true, "\"instance\""},
        {R"({"ads":[{"format":"banner","instance":{"id":"x"}}]})", true, "\"network\""},
        {R"({"ads":[{"format":"banner","instance":"ad_mob"}]})", false, "instance"},
        {R"({"networks":[{"network":"iron_source"}]})", true, "\"app_id\""},
        {R"({"networks":[{"network":"unity_ads","app_id":"g","time_out":1.5}]})", false, "\"time_out\""},
        {R"({"networks":[{"network":"unity_ads","app_id":"g","time_out":"5"}]})", false, "\"time_out\""},
        {R"({"networks":[{"network":"unity_ads","app_id":"g","time_out":4294967296}]})", false,
         "\"time_out\""},
        {R"({"networks":{"network":"ad_mob"}})", false, "\"networks\""},
        {R"({"ads":[{"format":"interstitial","instance":{"network":"ad_mob"},"interval":-1}]})", false,
         "\"interval\""},
        {R"({"ads":[{"format":"rect","instance":{"network":"ad_mob"},"load_interval":"5"}]})", false,
         "\"load_interval\""},
    };
    for (const auto& c : cases) {
        try {
            Ovra::AdsConfig::Parse(std::string_view(c.text));
            // Records the failure without leaving the loop, so the remaining documents are still
            // tried.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const std::out_of_range& e) {
            // The two exception types are siblings under std::logic_error, so neither handler
            // hides the other. An exception of another type escapes the loop and fails the test.
            EXPECT_TRUE(c.missingKey) << c.text;
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        } catch (const std::invalid_argument& e) {
            EXPECT_FALSE(c.missingKey) << c.text;
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

TEST(AdsConfigTest, UnknownIdsAndKeysAreNotErrors) {
    // The unknown network needs no "app_id" and the unknown format no "instance", although known
    // ones are refused without them. The interval of -5 passes on a rewarded ad, while -1 on an
    // interstitial is refused above.
    EXPECT_NO_THROW(Ovra::AdsConfig::Parse(std::string_view(
        R"({"networks":[{"network":"carrier_pigeon"},{"network":null}],"extra":1,)"
        R"("ads":[{"format":"video_wall"},{"format":"rewarded","instance":[],"interval":-5,"Format":"x"}]})")));
}

TEST(RetrierConfigTest, ReloadParamsNeedThreeNumbersAndIgnoreTheRest) {
    struct Case {
        const char* document;
        bool retries;
    };
    // Two numbers are too few and a string of numbers is not an array; both give no retries
    // instead of an error. A fourth number is ignored.
    const Case cases[] = {{R"({})", false},
                          {R"({"reload_params":[1,2]})", false},
                          {R"({"reload_params":"1,2,30"})", false},
                          {R"({"reload_params":[1,2,30]})", true},
                          {R"({"reload_params":[1,2,30,99]})", true}};
    for (const auto& c : cases) {
        const auto json = nlohmann::json::parse(c.document);
        const auto retrier = Ovra::RetrierConfig::Parse(Ovra::Internal::ConfigNode(json, "an ad")).Create();
        // Both casts are checked, so a null pointer or a third kind of retrier fails one of the
        // two lines.
        EXPECT_EQ(std::dynamic_pointer_cast<Ovra::Retrier>(retrier) != nullptr, c.retries) << c.document;
        EXPECT_EQ(std::dynamic_pointer_cast<Ovra::NullRetrier>(retrier) != nullptr, !c.retries) << c.document;
    }
}

TEST(AdsConfigTest, NetworksStartInDocumentOrderAndUnityAdsWaitsAtMostThirtySeconds) {
    Native::SimulatedNetworkSettings settings;
    // Far longer than the test runs, so neither network finishes its start and the time-out alone
    // can end the first one's turn.
    settings.initializeLatency = 1000.0;
    OvraTest::AdNetworksHost world(settings);
    auto config = Ovra::AdsConfig::Parse(
        std::string_view(R"({"networks":[{"network":"unity_ads","app_id":"game"},{"network":"ad_mob"}]})"));
    auto started = config.Initialize();
    // No time has run yet: the first network is asked to start within Initialize itself.
    EXPECT_EQ(CallsOf(world, "UnityAdsBridgeInitialize"), 1u);
    EXPECT_EQ(CallsOf(world, "AdMobBridgeInitialize"), 0u) << "AdMob waits for Unity Ads";
    // The document gives no "time_out", so the default applies. 29.9 seconds stay just below 30,
    // and the 0.2 that follow bring the total to 30.1, just past it.
    world.RunUntil([] { return false; }, 29.9, 0.1);
    EXPECT_EQ(CallsOf(world, "AdMobBridgeInitialize"), 0u);
    world.RunUntil([] { return false; }, 0.2, 0.1);
    EXPECT_EQ(CallsOf(world, "AdMobBridgeInitialize"), 1u) << "the time-out ended Unity Ads' turn";
    EXPECT_FALSE(started.IsCompleted()) << "AdMob's own start still runs";
    const auto unityBody = world.host.native.Recorder()->Messages();
    for (const auto& m : unityBody) {
        if (m.tag == "UnityAdsBridgeInitialize") {
            // The backslashes are part of the expected text: the settings travel as a JSON string
            // inside another JSON message, so their quotes arrive escaped. "app_id" from the
            // document becomes "gameId".
            EXPECT_NE(m.message.find(R"(\"gameId\":\"game\",\"testModeEnabled\":false)"), std::string::npos)
                << m.message;
        }
    }
}

TEST(AdsConfigTest, TheFirstEntryOfAFormatWinsAndAnUnlistedNetworkGivesANullAdWithALogLine) {
    OvraTest::AdNetworksHost world;
    auto config = Ovra::AdsConfig::Parse(
        std::string_view(R"({"networks":[{"network":"ad_mob"}],"ads":[)"
                         R"({"format":"interstitial","instance":{"network":"ad_mob","id":"first"}},)"
                         R"({"format":"interstitial","instance":{"network":"ad_mob","id":"second"}},)"
                         R"({"format":"rewarded","instance":[{"network":"facebook_ads","id":"r"}]}]})"));
    auto started = config.Initialize();
    ASSERT_TRUE(world.RunUntil([&] { return started.IsCompleted(); }, 5.0));
    EXPECT_NE(config.CreateAd(Ovra::AdFormat::Interstitial), nullptr);
    EXPECT_EQ(world.host.native.Recorder()->Count("call", "AdMobBridgeCreateInterstitialAd"), 1u);
    // The id of the losing entry must not reach the native side in a message of its own.
    for (const auto& m : world.host.native.Recorder()->Messages()) {
        EXPECT_NE(m.message, "second") << m.tag;
    }
    // Has to exist before CreateAd is called, because the warning is written while the ad is being
    // built.
    Engine2D::ScopedLogCapture capture;
    auto rewarded = std::dynamic_pointer_cast<Ovra::IFullScreenAd>(config.CreateAd(Ovra::AdFormat::Rewarded));
    ASSERT_NE(rewarded, nullptr) << "still a full-screen ad, so the format's layers hold";
    EXPECT_EQ(
        capture->Count(Engine2D::LogLevel::Warning, "no full-screen ad for network facebook_ads id = r"), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<Ovra::IFullScreenAd>(config.CreateAd(Ovra::AdFormat::AppOpen)),
              nullptr)
        << "a format without configuration is a plain null ad";
}

} // namespace
