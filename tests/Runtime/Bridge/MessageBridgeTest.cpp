// The message bridge: callback tags, reply matching, its three failures and bad native payloads.
#include "Runtime/Bridge/MessageBridge.h"

#include "Engine2D/Log.h"
#include "Runtime/Bridge/JsonReply.h"
#include "Runtime/Core/PluginManager.h"
#include "support/OvraTestHost.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

// Members are built in declaration order, and that order matters: the host takes the transport,
// and the bridge is asked for only once the host exists. The literal tags in the tests rely on
// each test starting its numbering at 0.
class MessageBridgeTest : public ::testing::Test {
protected:
    std::shared_ptr<OvraTest::ScriptedTransport> transport = std::make_shared<OvraTest::ScriptedTransport>();
    OvraTest::OvraTestHost host{transport};
    std::shared_ptr<Ovra::IMessageBridge> bridge = Ovra::PluginManager::Bridge();
};

// Only std::invalid_argument is turned into text; another exception type escapes and fails the
// test. An action that does not throw yields "no failure", which then shows up as a mismatch in
// the comparison.
std::string FailureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "no failure";
}

TEST_F(MessageBridgeTest, OverlappingCallsGetConsecutiveTagsAndRepliesInReverseOrderFindTheirCalls) {
    auto first = bridge->CallAsync("Platform_testConnection", "a");
    auto second = bridge->CallAsync("Platform_testConnection", "b");
    ASSERT_EQ(transport->calls.size(), 2u);
    // The tag is the method name with a number added, so two open calls to one method stay
    // distinct: "Platform_testConnection" gives ...0 and then ...1.
    EXPECT_EQ(transport->calls[0].message, R"({"callback_tag":"Platform_testConnection0","message":"a"})");
    EXPECT_EQ(transport->calls[1].message, R"({"callback_tag":"Platform_testConnection1","message":"b"})");
    // The replies come in reverse, so matching them by arrival instead of by tag would swap the
    // two results. The join guarantees both were delivered before the next check, which makes the
    // wait for the frame visible.
    std::thread([&] {
        transport->Deliver("Platform_testConnection1", "second");
        transport->Deliver("Platform_testConnection0", "first");
    }).join();
    EXPECT_FALSE(first.IsCompleted()) << "foreign-thread replies wait for the main thread";
    host.Frame();
    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
    EXPECT_EQ(first.Result(), "first");
    EXPECT_EQ(second.Result(), "second");
}

TEST_F(MessageBridgeTest, ASecondReplyToOneCallFindsNoHandler) {
    auto call = bridge->CallAsync("AdMobBridgeInitialize", "");
    // CallCpp is called on the concrete class so that its exception reaches the test; a failure
    // delivered through the transport ends as a log line instead.
    auto& direct = dynamic_cast<Ovra::Internal::MessageBridge&>(*bridge);
    // The first reply uses up the handler of this call, which is why the same tag finds nothing
    // the second time.
    direct.CallCpp("AdMobBridgeInitialize0", "true");
    EXPECT_EQ(call.Result(), "true");
    EXPECT_EQ(FailureOf([&] { direct.CallCpp("AdMobBridgeInitialize0", "true"); }),
              "Failed to call handler: AdMobBridgeInitialize0");
}

TEST_F(MessageBridgeTest, RegistrationFailuresKeepTheHandlerMap) {
    std::vector<std::string> heard;
    bridge->RegisterHandler([&](const std::string& m) { heard.push_back("first " + m); }, "Tag_onLoaded_x");
    // A taken tag is refused, not overwritten: the message "1" delivered below still reaches the
    // first handler and gives "first 1".
    EXPECT_EQ(FailureOf([&] { bridge->RegisterHandler([](const std::string&) {}, "Tag_onLoaded_x"); }),
              "Failed to register handler: Tag_onLoaded_x");
    EXPECT_EQ(FailureOf([&] { bridge->DeregisterHandler("Tag_missing"); }),
              "Failed to deregister handler: Tag_missing");
    transport->Deliver("Tag_onLoaded_x", "1");
    EXPECT_EQ(heard, std::vector<std::string>{"first 1"});
}

TEST_F(MessageBridgeTest, BadNativeMessagesAreLoggedOnceAndDroppedWhileTheGameGoesOn) {
    // This handler throws for the first three bad messages: text that is not JSON, a body without
    // a code, and a code that is a string. The fourth message fails earlier, because its tag has
    // no handler.
    bridge->RegisterHandler(
        [](const std::string& m) { Ovra::Internal::JsonReply::Parse(m).RequiredInt("code"); },
        "Ad_onFailedToLoad_1");
    int good = 0;
    bridge->RegisterHandler([&](const std::string&) { ++good; }, "Ad_onLoaded_1");
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"Ad_onFailedToLoad_1", "not json"},
        {"Ad_onFailedToLoad_1", R"({"message":"no code"})"},
        {"Ad_onFailedToLoad_1", R"({"code":"3","message":"text code"})"},
        {"Nobody_listens", "{}"},
    };
    for (const auto& [tag, message] : bad) {
        // A new capture for each pass keeps the count at one error per message instead of a
        // running total.
        Engine2D::ScopedLogCapture capture;
        // Sending from another thread moves the failure into host.Frame(), where an escaping
        // exception would break the frame itself.
        std::thread([&] { transport->Deliver(tag, message); }).join();
        host.Frame();
        EXPECT_EQ(capture->Count(Engine2D::LogLevel::Error), 1u) << message;
    }
    // Delivered on the main thread, so the handler runs at once and no frame is needed before the
    // check.
    transport->Deliver("Ad_onLoaded_1", "");
    EXPECT_EQ(good, 1);
}

} // namespace
