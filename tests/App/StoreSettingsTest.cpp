// The desktop store's build settings: each outcome by name, bad values kept at the defaults with a line
// naming the setting, and where the products file comes from.
#include "App/StoreSettings.h"

#include "Engine2D/Log.h"

#include <gtest/gtest.h>

namespace {

using Engine2D::PurchaseFailureReason;
using Native::PurchaseOutcome;

// Turns small sets of build settings into the desktop store's settings and checks what comes out.
// Each test builds its settings from a JSON object through Settings and hands them to
// StoreSettings::For or StoreSettings::ProductsPath. Where complaints are expected, a
// ScopedLogCapture is opened before the call, so the lines that the call writes can be counted.
Dominoes::BuildSettings Settings(const Engine2D::Json& values) {
    return Dominoes::BuildSettings::FromJson(values);
}

TEST(StoreSettingsTest, ReadsEachOutcomeByName) {
    struct Case {
        const char* value;
        PurchaseOutcome outcome;
        PurchaseFailureReason reason;
    };
    // The reason is compared for every outcome, so a plain "fail" and the outcomes that cannot
    // fail must all leave it at PaymentDeclined. Only a name after the colon replaces it.
    const Case cases[] = {
        {"player", PurchaseOutcome::Player, PurchaseFailureReason::PaymentDeclined},
        {"approve", PurchaseOutcome::Approve, PurchaseFailureReason::PaymentDeclined},
        {"decline", PurchaseOutcome::Decline, PurchaseFailureReason::PaymentDeclined},
        {"pending", PurchaseOutcome::Pending, PurchaseFailureReason::PaymentDeclined},
        {"fail", PurchaseOutcome::Fail, PurchaseFailureReason::PaymentDeclined},
        {"fail:ProductUnavailable", PurchaseOutcome::Fail, PurchaseFailureReason::ProductUnavailable},
        {"fail:Unknown", PurchaseOutcome::Fail, PurchaseFailureReason::Unknown},
    };
    for (const auto& c : cases) {
        const auto settings = StoreSettings::For(Settings({{"store_outcome", c.value}}));
        EXPECT_EQ(settings.outcome, c.outcome) << c.value;
        EXPECT_EQ(settings.failureReason, c.reason) << c.value;
    }
}

TEST(StoreSettingsTest, AValueThatDoesNotReadKeepsTheDefaultAndSaysWhichSetting) {
    for (const auto& [name, value] :
         std::vector<std::pair<std::string, std::string>>{{"store_outcome", "maybe"},
                                                          {"store_outcome", "fail:Sometimes"},
                                                          {"store_latency", "-1"},
                                                          {"store_latency", "soon"},
                                                          {"store_latency", "1e9"},
                                                          {"store_initialize", "yes"}}) {
        // A new capture for each row keeps the count of one from including the warnings of earlier
        // rows.
        Engine2D::ScopedLogCapture log;
        const auto settings = StoreSettings::For(Settings({{name, value}}));
        EXPECT_EQ(log->Count(Engine2D::LogLevel::Warning, name), 1U) << name << "=" << value;
        // All three fields are compared whichever setting was bad, so a bad latency must not
        // disturb the outcome either.
        EXPECT_EQ(settings.outcome, PurchaseOutcome::Player);
        EXPECT_DOUBLE_EQ(settings.latency, Native::DesktopStoreSettings{}.latency);
        EXPECT_TRUE(settings.initializeSucceeds);
    }
    // Values that do read must change the result; otherwise settings that were ignored altogether
    // would pass the loop above.
    const auto read = StoreSettings::For(Settings({{"store_latency", "2.5"}, {"store_initialize", "fail"}}));
    EXPECT_DOUBLE_EQ(read.latency, 2.5);
    EXPECT_FALSE(read.initializeSucceeds);
}

TEST(StoreSettingsTest, TheProductsFileIsAResourceOrAnAbsolutePath) {
    const Engine2D::Resources resources;
    // The setting carries no extension: the lookup it is compared with adds .json.
    EXPECT_EQ(StoreSettings::ProductsPath(Settings({{"store_products", "Config/store_products"}}), resources),
              resources.Find("Config/store_products", {".json"})->string());
    EXPECT_EQ(
        StoreSettings::ProductsPath(Settings({{"store_products", "/somewhere/products.json"}}), resources),
        "/somewhere/products.json");
    Engine2D::ScopedLogCapture log;
    // A path that climbs out of the resources and a name that does not exist end alike, with an
    // empty path and one error each, hence the count of two.
    EXPECT_EQ(StoreSettings::ProductsPath(Settings({{"store_products", "../../etc/passwd"}}), resources), "");
    EXPECT_EQ(StoreSettings::ProductsPath(Settings({{"store_products", "Config/none"}}), resources), "");
    EXPECT_EQ(log->Count(Engine2D::LogLevel::Error, "not among the resources"), 2U);
}

} // namespace
