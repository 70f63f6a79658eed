// The attribution adapters' messages to the native side; the keys reach the SDK and never the log.
#include "Engine2D/Log.h"
#include "Runtime/Core/PluginManager.h"
#include "Runtime/Services/Adjust.h"
#include "Runtime/Services/AppsFlyer.h"
#include "support/OvraTestHost.h"

#include <gtest/gtest.h>

namespace {

// The scripted transport records each call as a tag and a message, so the bodies are compared with
// the native side's input byte for byte, field order included.
TEST(AttributionTest, AdaptersSendTheirBodiesAndLogOnlyTheirConstruction) {
    Engine2D::ScopedLogCapture log;
    auto transport = std::make_shared<OvraTest::ScriptedTransport>();
    OvraTest::OvraTestHost host(transport);
    Ovra::AppsFlyer::RegisterFactories();
    Ovra::Adjust::RegisterFactories();
    // Drops whatever registration may have sent, so that the calls line up with the expected list
    // from index zero.
    transport->calls.clear();

    auto appsFlyer = Ovra::PluginManager::CreatePlugin<Ovra::IAppsFlyer>();
    appsFlyer->Initialize("dev-secret", "id123");
    appsFlyer->StartTracking();
    auto adjust = Ovra::PluginManager::CreatePlugin<Ovra::IAdjust>();
    adjust->Initialize(
        Ovra::AdjustConfig().SetToken("tok-secret").SetEnvironment(Ovra::AdjustEnvironment::Production));
    adjust->SetPushToken("push-secret");

    // Initialize sends JSON, the push token goes bare and StartTracking has an empty body. The log
    // level and buffering fields are sent although the test never sets them.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"AppsFlyerBridgeInitialize", R"({"devKey":"dev-secret","iosAppId":"id123"})"},
        {"AppsFlyerBridgeStartTracking", ""},
        {"AdjustBridgeInitialize",
         R"({"token":"tok-secret","environment":1,"logLevel":0,"eventBufferingEnabled":false})"},
        {"AdjustBridgeSetPushToken", "push-secret"},
    };
    // Fatal, because the loop indexes the calls by the size of the expected list.
    ASSERT_EQ(transport->calls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(transport->calls[i].tag, expected[i].first);
        EXPECT_EQ(transport->calls[i].message, expected[i].second);
    }
    EXPECT_TRUE(log->Contains("ovra: AppsFlyer: constructor"));
    EXPECT_TRUE(log->Contains("ovra: Adjust: constructor"));
    // Each of the three keys passed above contains this word, so one search covers them all.
    EXPECT_FALSE(log->Contains("secret"));
}

} // namespace
