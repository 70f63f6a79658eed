// Remote configuration across runs, the data store's two converters, and the null managers.
#include "Engine2D/Log.h"
#include "Runtime/Services/DefaultDataManager.h"
#include "Runtime/Services/FirebaseManager.h"
#include "Runtime/Services/FirebaseRemoteConfigManager.h"
#include "Runtime/Services/FirebaseRuntime.h"
#include "Runtime/Services/JsonEngineConverter.h"
#include "Runtime/Services/JsonLibraryConverter.h"
#include "Runtime/Services/NullAnalyticsManager.h"
#include "Runtime/Services/NullLogManager.h"
#include "support/FakeFirebaseSdk.h"
#include "support/OvraTestHost.h"
#include "support/ScopedMemoryStore.h"

#include <gtest/gtest.h>

namespace {

using Ovra::FirebaseRemoteConfigManager;
using OvraTest::FakeFirebaseSdk;

// Serves both as the store key of the fetch record and as the text searched for in the warning
// about that record.
const char* const KEY = FirebaseRemoteConfigManager::DATA_KEY;

// Imitates several launches within one test. The store and the server object live as long as the
// fixture, as a device's storage would, while StartRun replaces the SDK, the manager and the
// static start.
class RemoteConfigTest : public ::testing::Test {
protected:
    ~RemoteConfigTest() override {
        // A start still waiting on the SDK holds the manager, which holds the SDK: let it end.
        if (sdk) {
            sdk->FinishFetch(0);
            // Must run here, in the destructor's body, while the host still exists to resume the
            // waiting start.
            host.Frame();
        }
        Ovra::FirebaseRuntime::Install(nullptr);
        Ovra::FirebaseManager::Reset();
    }
    // One run of the app: a fresh SDK over the server's kept state, a fresh manager, started.
    std::shared_ptr<FakeFirebaseSdk> StartRun() {
        // Comes first, because a start left from the previous run would otherwise still be tied to
        // that run's SDK.
        Ovra::FirebaseManager::Reset();
        sdk = std::make_shared<FakeFirebaseSdk>(server);
        Ovra::FirebaseRuntime::Install(sdk);
        manager = std::make_shared<FirebaseRemoteConfigManager>(
            std::make_shared<Ovra::DefaultDataManager>(),
            Ovra::RemoteConfigDefaults{{"time_loading_ads", 5.0}, {"ads_config", std::string("{}")}});
        // The start is begun before the dependencies resolve, so each run passes through the
        // waiting state. On return the manager is ready, but the fetch is still pending until a
        // test calls FinishFetch.
        started = manager->Initialize();
        sdk->dependencies.TrySetResult(Ovra::DependencyStatus::Available);
        host.Frame();
        return sdk;
    }

    Engine2D::ScopedLogCapture log;
    ScopedMemoryStore store;
    OvraTest::OvraTestHost host{Native::NativeSideKind::None};
    std::shared_ptr<FakeFirebaseSdk::Server> server = std::make_shared<FakeFirebaseSdk::Server>();
    std::shared_ptr<FakeFirebaseSdk> sdk;
    std::shared_ptr<FirebaseRemoteConfigManager> manager;
    // Empty until StartRun is called, since there is no start to hold before that.
    std::optional<Ovra::Task<bool>> started;
};

TEST_F(RemoteConfigTest, BeforeReadyLookupsAnswerFromTheDefaults) {
    manager = std::make_shared<FirebaseRemoteConfigManager>(
        std::make_shared<Ovra::DefaultDataManager>(), Ovra::RemoteConfigDefaults{{"time_loading_ads", 5.0}});
    // With no SDK installed the manager never becomes ready, so the lookups below must come from
    // the defaults.
    manager->Initialize();
    EXPECT_DOUBLE_EQ(manager->GetDouble("time_loading_ads"), 5.0);
    // An unknown name throws instead of yielding zero, and a default is not converted: asking for
    // the double 5.0 as a bool throws too.
    EXPECT_THROW(manager->GetDouble("missing"), std::out_of_range);
    EXPECT_THROW(manager->GetBool("time_loading_ads"), std::invalid_argument);
}

TEST_F(RemoteConfigTest, ASlowFetchIsActivatedAtTheNextRunsStartWithItsFetchTime) {
    // The server holds a value in its bool, double and string forms.
    server->values["time_loading_ads"] = {false, 8.0, "8"};
    StartRun();
    EXPECT_TRUE(manager->IsInitialized());
    // Lets the one-second window run out with the fetch still pending, which makes the fetch below
    // a slow one.
    host.Frame(1.0);
    ASSERT_TRUE(started->IsCompleted());
    sdk->FinishFetch(1'700'000'000);
    host.Frame();
    EXPECT_TRUE(manager->IsFetched());
    // Neither the fetched 8 nor the default 5 given to the manager: once it is ready, lookups go
    // to the SDK, which has nothing active yet.
    EXPECT_DOUBLE_EQ(manager->GetDouble("time_loading_ads"), 0.0) << "fetched after the window: not active";
    // The record is written on activation, not on fetch, so it does not exist yet.
    EXPECT_FALSE(store->Has(KEY));

    // No fetch is finished in this run. The 8 and the recorded time both come from the first run's
    // fetch, which the server object kept, and are activated during the start.
    StartRun();
    EXPECT_DOUBLE_EQ(manager->GetDouble("time_loading_ads"), 8.0);
    EXPECT_EQ(store->GetString(KEY), R"({"fetch_time":1700000000})");
}

TEST_F(RemoteConfigTest, AFetchWithinTheWindowIsActivatedInTheSameRun) {
    server->values["time_loading_ads"] = {false, 3.0, "3"};
    StartRun();
    sdk->FinishFetch(1'700'000'500);
    // The fetch is done 0.2 s into the window, so the start activates it and completes early
    // without waiting out the second.
    host.Frame(0.2);
    ASSERT_TRUE(started->IsCompleted());
    EXPECT_DOUBLE_EQ(manager->GetDouble("time_loading_ads"), 3.0);
    EXPECT_EQ(store->GetString(KEY), R"({"fetch_time":1700000500})");
}

TEST_F(RemoteConfigTest, AnUnreadableRecordIsReportedAndKeptUntilTheNextActivation) {
    // Broken text must not stop the start: it is reported once, under its key, and left in the
    // store. The fetch stays pending here, so no activation overwrites it.
    store->SetString(KEY, "{broken");
    StartRun();
    EXPECT_EQ(log->Count(Engine2D::LogLevel::Warning, KEY), 1U);
    EXPECT_EQ(store->GetString(KEY), "{broken");
}

// Each writer is paired with each reader, itself included, so a record stored through one
// converter stays readable after a switch to the other.
TEST(DataStoreTest, RecordsRoundTripAndEachConverterReadsTheOthersText) {
    const Ovra::JsonLibraryConverter library;
    const Ovra::JsonEngineConverter engine;
    const std::vector<const Ovra::IJsonConverter*> converters{&library, &engine};
    const FirebaseRemoteConfigManager::Data record{1'700'000'123};
    for (const auto* writer : converters) {
        const std::string text = writer->Serialize(record);
        // Both converters must give this very text, without spaces, not just equivalent JSON.
        EXPECT_EQ(text, R"({"fetch_time":1700000123})");
        for (const auto* reader : converters) {
            EXPECT_EQ(reader->Deserialize<FirebaseRemoteConfigManager::Data>(text).fetch_time, 1'700'000'123);
        }
    }
    // The name holds a quote, a newline and a two-byte letter, the value a backslash, a quote and
    // a control byte, so escaping is needed on both sides of the colon. The number 0.25 is exact
    // in binary, so the records can be compared with ==.
    const Ovra::PlainRecord awkward{
        {"t\"ext\n\xC3\xA9", std::string("a\\b\"\x01")}, {"r", 0.25}, {"b", true}};
    for (const auto* writer : converters) {
        for (const auto* reader : converters) {
            EXPECT_EQ(reader->Deserialize(writer->Serialize(awkward)), awkward);
        }
    }
}

// Beyond broken syntax, the cases cover an array in place of an object, a string, a fraction and a
// too large number for fetch_time, a nested object, and text after the closing brace. All must end
// in the same exception type, so that callers can handle either converter alike.
TEST(DataStoreTest, UnreadableTextFailsWithBothConverters) {
    const Ovra::JsonLibraryConverter library;
    const Ovra::JsonEngineConverter engine;
    // The last three are not UTF-8: a stray byte, an encoded surrogate, a sequence cut short in a name.
    for (const auto* text :
         {"", "{", "[1]", R"({"fetch_time":"x"})", R"({"fetch_time":1.5})", R"({"fetch_time":99999999999})",
          R"({"a":{}})", R"({"a":1} x)", "{\"a\":\"\xff\"}", "{\"a\":\"\xed\xa0\x80\"}", "{\"\xc3\":1}"}) {
        // The casts give both elements one type; pointers to two different classes would not form
        // a list for the loop.
        for (const Ovra::IJsonConverter* converter : {static_cast<const Ovra::IJsonConverter*>(&library),
                                                      static_cast<const Ovra::IJsonConverter*>(&engine)}) {
            EXPECT_THROW(converter->Deserialize<FirebaseRemoteConfigManager::Data>(text),
                         std::invalid_argument)
                << text;
        }
    }
}

TEST(DataStoreTest, BytesThatAreNotUtf8AreWrittenAsReplacementCharacters) {
    const Ovra::JsonLibraryConverter library;
    const Ovra::JsonEngineConverter engine;
    const std::vector<const Ovra::IJsonConverter*> converters{&library, &engine};
    // The byte FF can't occur in UTF-8, so it alone becomes the replacement character, the three
    // bytes EF BF BD. The valid two-byte letter before it stays as it is. Writing therefore
    // succeeds but loses the bad byte, whereas reading such bytes throws.
    const Ovra::PlainRecord handed{{"name", std::string("caf\xc3\xa9 \xff!")}};
    const Ovra::PlainRecord kept{{"name", std::string("caf\xc3\xa9 \xef\xbf\xbd!")}};
    for (const auto* writer : converters) {
        for (const auto* reader : converters) {
            EXPECT_EQ(reader->Deserialize(writer->Serialize(handed)), kept);
        }
    }
}

TEST(DataStoreTest, GetOfAKeyNeverWrittenYieldsTheDefault) {
    ScopedMemoryStore store;
    auto data = std::make_shared<Ovra::DefaultDataManager>(std::make_unique<Ovra::JsonEngineConverter>());
    // Using the store before Initialize is a caller's error and throws, even though a default was
    // given.
    EXPECT_THROW(data->Get(KEY, FirebaseRemoteConfigManager::Data{}), std::logic_error);
    data->Initialize();
    // The default is told apart from a stored value by its number: 7 means nothing was found, and
    // 9 below is the value written.
    EXPECT_EQ(data->Get(KEY, FirebaseRemoteConfigManager::Data{7}).fetch_time, 7);
    data->Set(KEY, FirebaseRemoteConfigManager::Data{9});
    EXPECT_EQ(data->Get(KEY, FirebaseRemoteConfigManager::Data{7}).fetch_time, 9);
}

// Has a string, a bool and an integer parameter, so that one log line shows how each kind is
// printed.
class NamedEvent final : public Ovra::IAnalyticsEvent {
public:
    std::string EventName() const override { return "track_play"; }
    Ovra::AnalyticsParameters Parameters() const override {
        return {{"category", std::string("scene_game")}, {"won", true}, {"value", std::int32_t{50}}};
    }
};

TEST(NullManagersTest, BreadcrumbLinesKeepOnlyTheFileName) {
    Engine2D::ScopedLogCapture log;
    Ovra::NullLogManager manager;
    // The empty message checks that no trailing colon is printed; the second call has a bare file
    // name with no path to cut.
    manager.Log("", "OnCloseClicked", "/src/Assets/Scripts/UI/Dialog.cpp", 137);
    manager.Log("twice", "OnPlay", "Menu.cpp", 2);
    const auto entries = log->Entries();
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].message, "Dialog.cpp:137: OnCloseClicked");
    EXPECT_EQ(entries[1].message, "Menu.cpp:2: OnPlay: twice");
}

TEST(NullManagersTest, AnalyticsLogsNothingUntilInitialisedThenOneLinePerEvent) {
    Engine2D::ScopedLogCapture log;
    auto analytics = std::make_shared<Ovra::NullAnalyticsManager>(std::make_shared<Ovra::NullLogManager>());
    // An event logged before Initialize is dropped, not queued as the Firebase manager does: after
    // the second event there is one line, not two.
    analytics->LogEvent(std::make_shared<NamedEvent>());
    EXPECT_TRUE(log->Entries().empty());
    analytics->Initialize();
    analytics->LogEvent(std::make_shared<NamedEvent>());
    const auto entries = log->Entries();
    ASSERT_EQ(entries.size(), 1U);
    // The event name and each parameter stand in their own brackets, in the order Parameters()
    // lists them, and the bool is printed as a word.
    EXPECT_EQ(entries[0].message,
              "NullAnalyticsManager:83: LogEvent: [track_play] [category=scene_game] [won=true] "
              "[value=50]");
}

} // namespace
