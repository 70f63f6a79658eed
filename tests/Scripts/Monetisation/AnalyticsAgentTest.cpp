// The game's analytics agent and conversion counters, seen through the Firebase SDK.
#include "Monetisation/EventConversionManager.h"
#include "Monetisation/FirebaseAnalyticsAgent.h"
#include "Monetisation/TransactionId.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Services/FirebaseAnalyticsManager.h"
#include "Runtime/Services/FirebaseManager.h"
#include "Runtime/Services/FirebaseRuntime.h"
#include "support/FakeFirebaseSdk.h"
#include "support/OvraTestHost.h"
#include "support/ScopedMemoryStore.h"

#include <gtest/gtest.h>

namespace {

using Dominoes::EventConversionManager;
using Dominoes::FirebaseAnalyticsAgent;

// Each test drives the agent or the conversion counters and then reads what reached `sdk->events`.
// The members are built in the order they are declared, before the constructor body runs, so the
// fake SDK exists by the time it is installed. The agent is a process-wide singleton, held here
// only by reference, so its state has to be cleared by hand around each test.
class AnalyticsAgentTest : public ::testing::Test {
protected:
    // The order matters: the fake SDK is installed before the analytics service is created and
    // initialized, the dependency check is answered next, and one host frame then runs before any
    // test does. The agent is reset last, so every test begins with it not initialized, and those
    // that need it started call `Initialize` themselves.
    AnalyticsAgentTest() {
        Ovra::FirebaseManager::Reset();
        Ovra::FirebaseRuntime::Install(sdk);
        auto analytics = std::make_shared<Ovra::FirebaseAnalyticsManager>();
        Ovra::ServiceLocator::Provide(analytics);
        analytics->Initialize();
        sdk->dependencies.TrySetResult(Ovra::DependencyStatus::Available);
        host.Frame();
        FirebaseAnalyticsAgent::instance().Reset();
    }
    // A destructor body runs before the members are destroyed, so the runtime lets go of the fake
    // SDK while the host and the store still exist. Resetting the agent keeps its initialized
    // state from reaching the next test.
    ~AnalyticsAgentTest() override {
        FirebaseAnalyticsAgent::instance().Reset();
        Ovra::FirebaseRuntime::Install(nullptr);
        Ovra::FirebaseManager::Reset();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : sdk->events) {
            names.push_back(e.name);
        }
        return names;
    }
    // Gives the string value of one parameter of the event at that index. The marker `<absent>`
    // keeps a missing parameter apart from an empty one. An index past the last event throws, and
    // so does a parameter that holds something other than a string, so each check on a number such
    // as "1200" also proves that it is sent as text.
    std::string Text(std::size_t event, const std::string& key) const {
        for (const auto& p : sdk->events.at(event).parameters) {
            if (p.name == key) {
                return std::get<std::string>(p.value);
            }
        }
        return "<absent>";
    }

    ScopedMemoryStore store;
    OvraTest::OvraTestHost host{Native::NativeSideKind::None};
    std::shared_ptr<OvraTest::FakeFirebaseSdk> sdk = std::make_shared<OvraTest::FakeFirebaseSdk>();
    FirebaseAnalyticsAgent& agent = FirebaseAnalyticsAgent::instance();
};

TEST_F(AnalyticsAgentTest, BeforeInitializeOnlyAppInfoIsSent) {
    // The play, reward and conversion calls made before `Initialize` leave no event behind, not
    // even a delayed one: after the fourth call the list holds just the app info.
    agent.TrackPlay(Track::Category::scene_game, Track::PlayResult::play_start_match);
    agent.TrackReward(Track::Category::dialog_welcom, 100);
    agent.TrackConversion("conversion_watched_ad");
    agent.TrackAppInfo("AB:CD");
    ASSERT_EQ(Names(), std::vector<std::string>{"track_app_info"});
    EXPECT_EQ(Text(0, "sha1"), "AB:CD");
}

TEST_F(AnalyticsAgentTest, APurchaseSendsTwoIapEventsTheFirstWorthOne) {
    agent.Initialize();
    // One purchase becomes two events. 1200 is the number of chips bought and "17.5" the
    // transaction id. The first event is the money side, with a value of 1, sink_money and no
    // source; the second is the chip side, with a value of 1200, source_chip and no sink.
    agent.TrackIAP(Track::Category::dialog_shop, Track::IAP::iap_buy_done, "Pack", 1200, "17.5",
                   Track::ReasonIAP::buy_hard_currency_pack_2);
    ASSERT_EQ(Names(), (std::vector<std::string>{"track_iap", "track_iap"}));
    const std::vector<std::string> order{"category", "result", "sink_type", "source_type",
                                         "iapName",  "value",  "id",        "reason"};
    // Parameters are compared by position, so adding one in the middle or swapping two fails here.
    // `at` throws when the event carries fewer than these eight.
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(sdk->events[0].parameters.at(i).name, order[i]);
    }
    EXPECT_EQ(Text(0, "value"), "1");
    EXPECT_EQ(Text(0, "sink_type"), "sink_money");
    EXPECT_EQ(Text(0, "source_type"), "not_set");
    EXPECT_EQ(Text(1, "value"), "1200");
    EXPECT_EQ(Text(1, "sink_type"), "not_set");
    EXPECT_EQ(Text(1, "source_type"), "source_chip");
    EXPECT_EQ(Text(1, "reason"), "buy_hard_currency_pack_2");
    EXPECT_EQ(Text(1, "id"), "17.5");
}

TEST_F(AnalyticsAgentTest, AChipPairSharesItsIdAndSplitsSinkFromSource) {
    agent.Initialize();
    // The 500 belongs to the sink and goes out first; the 1 belongs to the source and goes out
    // second. Each event sets the side it does not describe to not_set.
    agent.TrackChipPair(Track::Category::dialog_bet, Track::Result::fail, Track::SinkType::sink_chip, 500,
                        Track::SourceType::source_play, 1, Track::ReasonSoftCurrency::bet_by_hard_currency,
                        "9.1");
    ASSERT_EQ(Names(), (std::vector<std::string>{"track_soft_currency", "track_soft_currency"}));
    EXPECT_EQ(Text(0, "sink_type"), "sink_chip");
    EXPECT_EQ(Text(0, "source_type"), "not_set");
    EXPECT_EQ(Text(0, "value"), "500");
    EXPECT_EQ(Text(1, "sink_type"), "not_set");
    EXPECT_EQ(Text(1, "source_type"), "source_play");
    EXPECT_EQ(Text(1, "value"), "1");
    // The shared id is what ties the two halves together, so it has to be equal in both, as do the
    // result and the currency name.
    for (std::size_t i : {0U, 1U}) {
        EXPECT_EQ(Text(i, "id"), "9.1");
        EXPECT_EQ(Text(i, "result"), "fail");
        EXPECT_EQ(Text(i, "soft_currency_name"), "chip");
    }
    // The mode event is the third one sent, hence index 2.
    agent.TrackMode(Track::Category::scene_menu, Track::Result::success, GameConfigs::GameMode::AllFives);
    EXPECT_EQ(Text(2, "game_mode"), "AllFives");
}

TEST_F(AnalyticsAgentTest, WatchMilestonesFollowTheMigratedCount) {
    agent.Initialize();
    // The record exists but has no counts, so `Load` takes the 4 from the older separate key and
    // writes the full record back at once. The purchase count has no older key here and becomes 0.
    store->SetString("conversion_manager", "{}");
    store->SetInt("conversion_watch_ad_n_times", 4);
    EventConversionManager::Load();
    EXPECT_EQ(store->GetString("conversion_manager"), R"({"NumWatchAd":4,"NumPurchase":0})");
    // The count goes from 4 to 5, so the plain event is followed by the one for five times. The
    // next ad makes it 6, which is no milestone, and sends the plain event alone.
    EventConversionManager::TrackWatchAd();
    EXPECT_EQ(Names(), (std::vector<std::string>{"conversion_watched_ad", "conversion_watched_ad_5_times"}));
    sdk->events.clear();
    EventConversionManager::TrackWatchAd();
    EXPECT_EQ(Names(), std::vector<std::string>{"conversion_watched_ad"});
    // Reading the record again gives 6 and not the 4 of the older key: each tracked ad was stored,
    // and migration does not overwrite a count the record already has.
    EventConversionManager::Load();
    EXPECT_EQ(EventConversionManager::Data().NumWatchAd, 6);
}

TEST_F(AnalyticsAgentTest, PurchaseMilestonesAndAnUnreadableRecord) {
    agent.Initialize();
    // Text that cannot be parsed is treated like a record without counts, so the 2 from the older
    // key is used and the purchase makes it 3. Unlike a watched ad, a purchase sends no plain
    // event, only its milestone.
    store->SetString("conversion_manager", "not json");
    store->SetInt("conversion_purchase_n_times", 2);
    EventConversionManager::Load();
    EventConversionManager::TrackPurchase();
    EXPECT_EQ(Names(), std::vector<std::string>{"conversion_3_purchased"});
    EXPECT_EQ(store->GetString("conversion_manager"), R"({"NumWatchAd":0,"NumPurchase":3})");
}

TEST_F(AnalyticsAgentTest, CountersStopAtTheirLimitInsteadOfWrappingRound) {
    agent.Initialize();
    // 2147483647 is the largest 32-bit signed value, and adding one to it would overflow. Both
    // counts stay where they are. The watched ad still sends its plain event, while the purchase
    // sends nothing because no milestone is reached.
    store->SetString("conversion_manager", R"({"NumWatchAd":2147483647,"NumPurchase":2147483647})");
    EventConversionManager::Load();
    EventConversionManager::TrackWatchAd();
    EventConversionManager::TrackPurchase();
    EXPECT_EQ(store->GetString("conversion_manager"),
              R"({"NumWatchAd":2147483647,"NumPurchase":2147483647})");
    EXPECT_EQ(Names(), std::vector<std::string>{"conversion_watched_ad"});
}

TEST(TransactionIdTest, SecondsPlusAFractionOfThreeDecimals) {
    // The fraction is rounded to three decimals and trailing zeros are dropped: 0.1234 gives .123
    // and 0.5 gives .5. A fraction of 1.0 carries into the seconds and leaves no decimal point.
    // The sum cannot be done in `float`, whose neighbouring values near 1.7 billion lie 128 apart.
    EXPECT_EQ(Dominoes::TransactionId::Create(1'700'000'000, 0.1234F), "1700000000.123");
    EXPECT_EQ(Dominoes::TransactionId::Create(1'700'000'000, 0.5F), "1700000000.5");
    EXPECT_EQ(Dominoes::TransactionId::Create(1'700'000'000, 1.0F), "1700000001");
}

} // namespace
