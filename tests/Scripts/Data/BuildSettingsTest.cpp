// Build settings: the shipped file, the order of overrides, refusals, and values kept out of the log.
#include "Data/BuildSettings.h"

#include "Engine2D/Device.h"
#include "Engine2D/Log.h"
#include "support/FakeEnvironment.h"
#include "support/ScratchFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using Dominoes::BuildSettings;
using Dominoes::BuildSettingsError;

// Resources with one settings file of the test's own: the test's members over the shipped file's, since a
// file without a setting the game reads is not used; text that is no object is written as it is.
class BuildSettingsFile : public ::testing::Test {
protected:
    // A text of {"store_page": "file"} gives the shipped settings with only the store page
    // changed, while broken text or an array reaches the loader untouched.
    Engine2D::Resources WithFile(const std::string& text) {
        std::filesystem::create_directories(folder / "Config");
        // With exceptions switched off, text that does not parse comes back as a discarded value,
        // which is not an object, and so takes the path that writes it unchanged.
        auto members = Engine2D::Json::parse(text, nullptr, false);
        std::string file = text;
        if (members.is_object()) {
            auto shipped = Engine2D::Resources().LoadJson(BuildSettings::RESOURCE);
            // update overwrites members that share a name and keeps the rest, so the test's values
            // win.
            shipped.update(members);
            file = shipped.dump();
        }
        // The temporary stream closes at the end of this statement, so the file is complete before
        // anything reads it. Opening it also empties what an earlier call wrote.
        std::ofstream(folder / "Config" / "build_settings.json") << file;
        return Engine2D::Resources({folder.Path()});
    }

    // The resources returned by WithFile point into this folder, so it has to outlive them; as a
    // fixture member it lasts for the whole test.
    TestSupport::ScratchFolder folder;
};

TEST(BuildSettings, TheShippedFileHasEverySettingTheGameReadsAndTheBuiltVersion) {
    const auto settings = BuildSettings::Load(Engine2D::Resources(), TestSupport::FakeEnvironment({}));
    EXPECT_EQ(settings.AppVersion(), Engine2D::Device::AppVersion()) << "the file and the build disagree";
    EXPECT_EQ(settings.NativeSide(), "desktop");
    EXPECT_EQ(settings.ConnectionProbeHost(), "www.google.com");
    // Only the lengths of the keys are compared, so a failure prints a number and not the key.
    EXPECT_EQ(settings.AppsFlyerDevKey().size(), 21U);
    EXPECT_EQ(settings.AppStoreId().size(), 10U);
    EXPECT_EQ(settings.AdjustAppToken().size(), 12U);
    for (const auto& link : {settings.StorePage(), settings.PromotionLink()}) {
        EXPECT_TRUE(link.starts_with("https://")) << link;
    }
    EXPECT_NE(settings.FeedbackAddress().find('@'), std::string::npos);
    for (const auto& unit : {settings.BannerAdUnit(), settings.InterstitialAdUnit(),
                             settings.RewardedAdUnit(), settings.FacebookAppId()}) {
        EXPECT_FALSE(unit.empty());
    }
}

// Each setting has one source more than the last: app_store_id comes from the file alone,
// store_page from file and environment, and promotion_link from all three.
TEST_F(BuildSettingsFile, TheEnvironmentReplacesTheFileAndTheCommandLineBothInOrder) {
    const auto resources =
        WithFile(R"({"store_page": "file", "promotion_link": "file", "app_store_id": "file"})");
    const auto environment = TestSupport::FakeEnvironment(
        {{"DOMINOES_SETTING_STORE_PAGE", "environment"}, {"DOMINOES_SETTING_PROMOTION_LINK", "environment"}});
    // The same name is given twice, and the later one must win.
    const auto settings = BuildSettings::Load(resources, environment,
                                              {{"promotion_link", "first"}, {"promotion_link", "second"}});
    EXPECT_EQ(settings.Get("app_store_id"), "file");
    EXPECT_EQ(settings.Get("store_page"), "environment");
    EXPECT_EQ(settings.Get("promotion_link"), "second");
    // The variable's name is the setting's name in capitals behind a fixed prefix.
    EXPECT_EQ(BuildSettings::EnvironmentName("appsflyer_dev_key"), "DOMINOES_SETTING_APPSFLYER_DEV_KEY");
}

TEST_F(BuildSettingsFile, RefusalsNameTheSettingAndNeverItsValue) {
    struct Case {
        std::string file;
        std::vector<BuildSettings::Override> overrides;
        // Text that the refusal must contain, so that each case fails for its own reason and not
        // for another.
        std::string named;
    };
    // The digits 123456789012 stand as the value in the first and last cases, once in the file and
    // once as an override, and the loop looks for them in every message.
    const std::vector<Case> cases = {
        {R"({"adjust_app_token": 123456789012})", {}, "adjust_app_token is not text"},
        {R"(["not", "an", "object"])", {}, "not a JSON object"},
        {R"({"adjust_app_token": "k)", {}, "cannot be read"},
        {R"({"adjust_app_token": "k"})",
         {{"adjust_app_tokn", "123456789012"}},
         "no build setting named adjust_app_tokn"},
    };
    for (const auto& c : cases) {
        try {
            BuildSettings::Load(WithFile(c.file), TestSupport::FakeEnvironment({}), c.overrides);
            // Reached only if Load did not throw. It records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << c.file << " was accepted";
        } catch (const BuildSettingsError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.named), std::string::npos) << message;
            EXPECT_EQ(message.find("123456789012"), std::string::npos) << message;
        }
    }
    // No folder of this name is made, so this is the case of no settings file at all.
    EXPECT_THROW(
        BuildSettings::Load(Engine2D::Resources({folder / "empty"}), TestSupport::FakeEnvironment({})),
        BuildSettingsError);
    // Settings that were never loaded refuse a lookup instead of giving back empty text.
    EXPECT_THROW(BuildSettings().Get("store_page"), BuildSettingsError);
    // Written directly because WithFile would fill in the missing settings from the shipped file.
    // The Config folder already exists from the cases above.
    std::ofstream(folder / "Config" / "build_settings.json") << R"({"store_page": "x"})";
    try {
        BuildSettings::Load(Engine2D::Resources({folder.Path()}), TestSupport::FakeEnvironment({}));
        ADD_FAILURE() << "a file without the settings the game reads was used";
    } catch (const BuildSettingsError& error) {
        EXPECT_NE(std::string(error.what()).find("it has no setting app_version"), std::string::npos);
    }
}

TEST_F(BuildSettingsFile, NoValueReachesTheLogFromAnySource) {
    // Capturing has to begin before Load, since the lines to be checked are written while it runs.
    Engine2D::ScopedLogCapture log;
    const auto settings = BuildSettings::Load(
        WithFile(R"({"appsflyer_dev_key": "fileKeyAAAAAAAAAAAAAA", "adjust_app_token": "fileToken"})"),
        TestSupport::FakeEnvironment({{"DOMINOES_SETTING_APPSFLYER_DEV_KEY", "environmentKeyBBBBBBB"}}),
        {{"adjust_app_token", "commandToken"}});
    EXPECT_EQ(settings.AppsFlyerDevKey(), "environmentKeyBBBBBBB");
    EXPECT_TRUE(log->Contains("appsflyer_dev_key")) << "the override itself is worth a line";
    // Only the start of each value is searched for, so a value logged in shortened form would be
    // caught too. The values that lost to an override are included.
    for (const char* value : {"fileKey", "environmentKey", "fileToken", "commandToken"}) {
        EXPECT_FALSE(log->Contains(value)) << value;
    }
}

TEST(BuildSettings, CurrentIsWhatTheRunSetAndNothingBeforeOrAfter) {
    // Holds only while nothing earlier in the same process has left settings in place.
    EXPECT_THROW(BuildSettings::Current(), std::runtime_error);
    // FromJson accepts a single member here, whereas Load refuses a file that lacks settings the
    // game reads.
    auto settings =
        std::make_shared<BuildSettings>(BuildSettings::FromJson(Engine2D::Json{{"store_page", "x"}}));
    BuildSettings::SetCurrent(settings);
    EXPECT_EQ(BuildSettings::Current()->StorePage(), "x");
    // Clearing the shared settings is part of the check, and it also leaves none behind for tests
    // that run later in the process.
    BuildSettings::SetCurrent(nullptr);
    EXPECT_THROW(BuildSettings::Current(), std::runtime_error);
}

} // namespace
