// The Firebase start, the analytics and log managers: the start-up window, deferred calls and the SDK's
// limits.
#include "Engine2D/Log.h"
#include "Runtime/Services/DynamicAnalyticsEvent.h"
#include "Runtime/Services/FirebaseAnalyticsManager.h"
#include "Runtime/Services/FirebaseLogManager.h"
#include "Runtime/Services/FirebaseManager.h"
#include "Runtime/Services/FirebaseRuntime.h"
#include "support/FakeFirebaseSdk.h"
#include "support/OvraTestHost.h"

#include <gtest/gtest.h>

namespace {

using Ovra::AnalyticsValue;
using Ovra::DependencyStatus;
using OvraTest::FakeFirebaseSdk;

// An event with one parameter whose name and value the test chooses. The value is public so that a
// test can change it after the event is logged and see when it is read.
class TestEvent final : public Ovra::DynamicAnalyticsEvent {
public:
    TestEvent(std::string name, std::string key, AnalyticsValue value)
        : _value(std::move(value)), _name(std::move(name)), _key(std::move(key)) {}
    std::string EventName() const override { return _name; }
    void DeclareParameters(ParameterList& members) const override {
        // The attribute carries the name to be sent: the tests expect _key at the SDK, not the
        // member name "value".
        members.Add(Ovra::AnalyticsParameterAttribute{_key}, "value", _value);
    }
    AnalyticsValue _value;

private:
    std::string _name;
    std::string _key;
};

class FirebaseServicesTest : public ::testing::Test {
protected:
    // The manager's start is static state. It is reset before and after each test, so that one
    // test's finished or failed start is not taken over by the next.
    FirebaseServicesTest() { Ovra::FirebaseManager::Reset(); }
    ~FirebaseServicesTest() override {
        // Takes the fake out of the static runtime, so that a later test that installs none really
        // runs without an SDK.
        Ovra::FirebaseRuntime::Install(nullptr);
        Ovra::FirebaseManager::Reset();
    }
    std::shared_ptr<FakeFirebaseSdk> InstallSdk() {
        // The test keeps a share of the fake, through which it decides when the dependency check
        // ends and reads what was sent.
        auto sdk = std::make_shared<FakeFirebaseSdk>();
        Ovra::FirebaseRuntime::Install(sdk);
        return sdk;
    }

    Engine2D::ScopedLogCapture log;
    OvraTest::OvraTestHost host{Native::NativeSideKind::None};
};

using SdkValue = decltype(Ovra::FirebaseParameter::value);

// One value as the game logs it, followed by the name, key and value the SDK should receive.
struct SendCase {
    std::string name;
    std::string key;
    AnalyticsValue value;
    std::string sentName;
    std::string sentKey;
    SdkValue sentValue;
};

TEST_F(FirebaseServicesTest, EventsAreCutAndConvertedToTheSdkTypes) {
    const std::string long45(45, 'n');
    const std::string long120(120, 's');
    // Names and keys are cut to 40 characters and string values to 100. Integers and bools arrive
    // as 64-bit integers, true as 1, and a float as a double; 0.5 is exact in both. In the last
    // case 99 letters and two two-byte letters make 101 characters, so one two-byte letter is
    // dropped and 101 bytes remain.
    const std::vector<SendCase> cases = {
        {long45, "k", std::int32_t{3}, std::string(40, 'n'), "k", std::int64_t{3}},
        {"e", std::string(41, 'k'), long120, "e", std::string(40, 'k'), std::string(100, 's')},
        {"e", "flag", true, "e", "flag", std::int64_t{1}},
        {"e", "flag", false, "e", "flag", std::int64_t{0}},
        {"e", "big", std::int64_t{1} << 40, "e", "big", std::int64_t{1} << 40},
        {"e", "ratio", 0.5F, "e", "ratio", 0.5},
        // Cut by characters: a two-byte letter is never split.
        {"e", "t", std::string(99, 'a') + "\xC3\xA9\xC3\xA9", "e", "t", std::string(99, 'a') + "\xC3\xA9"},
    };
    auto sdk = InstallSdk();
    auto manager = std::make_shared<Ovra::FirebaseAnalyticsManager>();
    // The start is begun first and then waits for the dependency result, which the test supplies
    // next; the frame gives the manager its turn to act on it.
    manager->Initialize();
    sdk->dependencies.TrySetResult(DependencyStatus::Available);
    host.Frame();
    ASSERT_TRUE(manager->IsInitialized());
    for (const auto& c : cases) {
        manager->LogEvent(std::make_shared<TestEvent>(c.name, c.key, c.value));
        // Fatal, because back() on an empty list is undefined.
        ASSERT_FALSE(sdk->events.empty());
        const auto& sent = sdk->events.back();
        EXPECT_EQ(sent.name, c.sentName);
        ASSERT_EQ(sent.parameters.size(), 1U) << c.key;
        EXPECT_EQ(sent.parameters[0].name, c.sentKey);
        EXPECT_EQ(sent.parameters[0].value, c.sentValue) << c.key;
    }
}

TEST_F(FirebaseServicesTest, AnUnsupportedValueIsLeftOutWithAWarning) {
    auto sdk = InstallSdk();
    auto manager = std::make_shared<Ovra::FirebaseAnalyticsManager>();
    manager->Initialize();
    sdk->dependencies.TrySetResult(DependencyStatus::Available);
    host.Frame();
    // An empty value has no SDK type. Only the parameter is dropped: the event itself still goes
    // out, and the warning names the key so that the caller can be found.
    manager->LogEvent(std::make_shared<TestEvent>("e", "odd", std::monostate{}));
    ASSERT_EQ(sdk->events.size(), 1U);
    EXPECT_TRUE(sdk->events[0].parameters.empty());
    EXPECT_EQ(log->Count(Engine2D::LogLevel::Warning, "odd"), 1U);
}

TEST_F(FirebaseServicesTest, EventsOfTheFirstSecondArriveInOrderOnceReady) {
    auto sdk = InstallSdk();
    auto manager = std::make_shared<Ovra::FirebaseAnalyticsManager>();
    // The task tells when the start-up window ends, not whether the SDK is ready; IsInitialized()
    // tells that.
    const auto started = manager->Initialize();
    auto first = std::make_shared<TestEvent>("first", "v", std::int32_t{1});
    // Kept in a variable so that its value can be changed while the event waits in the queue.
    manager->LogEvent(first);
    manager->LogEvent(std::make_shared<TestEvent>("second", "v", std::int32_t{2}));
    // The parameters are read at replay, as the event then stands.
    first->_value = std::int32_t{10};
    host.Frame(0.5);
    EXPECT_FALSE(started.IsCompleted());
    // The window lasts one second: 0.5 s leaves it open, and 0.6 s more makes 1.1 s and closes it.
    host.Frame(0.6);
    ASSERT_TRUE(started.IsCompleted());
    EXPECT_TRUE(started.Result()) << "the window yields true even before the SDK is ready";
    EXPECT_TRUE(sdk->events.empty());

    // Readiness after the window has closed still replays the queue, in the order of the calls.
    sdk->dependencies.TrySetResult(DependencyStatus::Available);
    host.Frame();
    ASSERT_EQ(sdk->events.size(), 2U);
    EXPECT_EQ(sdk->events[0].name, "first");
    EXPECT_EQ(sdk->events[0].parameters[0].value, SdkValue(std::int64_t{10}));
    EXPECT_EQ(sdk->events[1].name, "second");
    EXPECT_EQ(sdk->touched, 1);
    // A second call does not open a new window: its task is already complete.
    EXPECT_TRUE(manager->Initialize().IsCompleted()) << "idempotent";
}

TEST_F(FirebaseServicesTest, UnavailableDependenciesLeaveEveryCallQueued) {
    auto sdk = InstallSdk();
    auto analytics = std::make_shared<Ovra::FirebaseAnalyticsManager>();
    auto crumbs = std::make_shared<Ovra::FirebaseLogManager>();
    const auto started = analytics->Initialize();
    crumbs->Initialize();
    // Both calls come before the start has an outcome, so each manager has something queued that
    // must not leak out.
    analytics->LogEvent(std::make_shared<TestEvent>("e", "v", true));
    crumbs->Log("", "OnCloseClicked", "a/b.cpp", 1);
    sdk->dependencies.TrySetResult(DependencyStatus::UnavailableMissing);
    host.Frame();
    // Runs past the one-second window, so that the task has a result to read below.
    host.Frame(1.1);
    EXPECT_TRUE(started.Result());
    EXPECT_FALSE(analytics->IsInitialized());
    EXPECT_FALSE(crumbs->IsInitialized());
    EXPECT_TRUE(sdk->events.empty());
    EXPECT_TRUE(sdk->breadcrumbs.empty());
    EXPECT_TRUE(log->Contains("FirebaseManager: CheckAndFixDependenciesAsync result = UnavailableMissing"));
    // Two managers waited, yet there is one error: they share a single dependency check.
    EXPECT_EQ(log->Count(Engine2D::LogLevel::Error, "Could not resolve all Firebase dependencies"), 1U);
}

// No fake is installed here, so the start fails at once with an error instead of waiting for a
// dependency result. The caller's launch is not held up: it still gets true when the window ends.
TEST_F(FirebaseServicesTest, WithoutAnSdkTheStartFailsAndTheWindowStillYieldsTrue) {
    auto manager = std::make_shared<Ovra::FirebaseLogManager>();
    const auto started = manager->Initialize();
    host.Frame();
    // One full second is enough to close the window.
    host.Frame(1.0);
    ASSERT_TRUE(started.IsCompleted());
    EXPECT_TRUE(started.Result());
    EXPECT_FALSE(manager->IsInitialized());
    EXPECT_TRUE(log->Contains("FirebaseManager: InitializeImpl"));
    EXPECT_EQ(log->Count(Engine2D::LogLevel::Error, "Cannot find Firebase.FirebaseApp"), 1U);
}

TEST_F(FirebaseServicesTest, BreadcrumbsQueuedBeforeReadyAreSentAsFileLineMember) {
    auto sdk = InstallSdk();
    auto manager = std::make_shared<Ovra::FirebaseLogManager>();
    manager->Initialize();
    // The path is cut after its last separator, slash or backslash. An empty message leaves out
    // the final part together with its colon, as the first expected line shows.
    manager->Log("", "OnCloseClicked", "Assets/Scripts/UI/Dialog.cpp", 137);
    manager->Log("pressed twice", "OnPlay", "C:\\game\\Menu.cpp", 9);
    sdk->dependencies.TrySetResult(DependencyStatus::Available);
    host.Frame();
    EXPECT_EQ(sdk->breadcrumbs, (std::vector<std::string>{"Dialog.cpp:137: OnCloseClicked",
                                                          "Menu.cpp:9: OnPlay: pressed twice"}));
}

} // namespace
