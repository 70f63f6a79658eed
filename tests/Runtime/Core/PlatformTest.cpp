// Platform queries over the bridge: signature, view size, and the connection test racing its time-out.
#include "Runtime/Core/Platform.h"

#include "support/OvraTestHost.h"

#include <gtest/gtest.h>

namespace {

// The transport is declared ahead of the host that takes it, and the test keeps its own pointer so
// it can set replies and read the calls sent.
class PlatformTest : public ::testing::Test {
protected:
    std::shared_ptr<OvraTest::ScriptedTransport> transport = std::make_shared<OvraTest::ScriptedTransport>();
    OvraTest::OvraTestHost host{transport};
};

TEST_F(PlatformTest, TheSignatureIsTheFirstReportedOrEmpty) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"signatures":["ab12","cd34"]})", "ab12"}, {R"({"signatures":[]})", ""}, {"", ""}, {"{}", ""}};
    for (const auto& [reply, expected] : cases) {
        // Replies are looked up by method name and must be set before the query, which returns its
        // answer directly. An empty list, an empty object and an empty body all end as an empty
        // signature.
        transport->replies["Platform_getApplicationSignatures"] = reply;
        EXPECT_EQ(Ovra::Platform::GetSha1Signature(), expected) << reply;
    }
    // A direct query sends its body bare; only calls that are answered later are wrapped with a
    // callback tag.
    EXPECT_EQ(transport->calls.back().message, R"({"algorithm":"SHA1"})");
}

TEST_F(PlatformTest, TheViewSizeIsReadFromTheReply) {
    transport->replies["Platform_getViewSize"] = R"({"width":720,"height":1280})";
    const auto size = Ovra::Platform::GetViewSize();
    EXPECT_EQ(size.width, 720);
    EXPECT_EQ(size.height, 1280);
    // A query without arguments sends an empty string, not an empty object.
    EXPECT_EQ(transport->calls.back().message, "");
}

TEST_F(PlatformTest, ALateConnectionReplyLosesToTheTimeOut) {
    auto test = Ovra::Platform::TestConnection("probe.example", 0.2f);
    EXPECT_EQ(
        transport->calls.back().message,
        R"({"callback_tag":"Platform_testConnection0","message":"{\"host_name\":\"probe.example\",\"time_out\":0.2}"})");
    // The first frame stops just short of the limit, and the next brings the total to 0.199 +
    // 0.001 = 0.2, where the time-out wins and the answer becomes false.
    host.Frame(0.199);
    EXPECT_FALSE(test.IsCompleted());
    host.Frame(0.001);
    ASSERT_TRUE(test.IsCompleted());
    EXPECT_FALSE(test.Result());
    // The late "true" neither changes the settled answer nor raises an error here.
    transport->Deliver("Platform_testConnection0", "true"); // discarded
    EXPECT_FALSE(test.Result());
}

TEST_F(PlatformTest, AConnectionReplyInTimeDecides) {
    // Only the exact lower-case text "true" counts as connected; "True" is read as false.
    for (const auto& [reply, expected] :
         std::vector<std::pair<std::string, bool>>{{"true", true}, {"True", false}}) {
        auto test = Ovra::Platform::TestConnection("probe.example", 1.0f);
        host.Frame(0.5);
        // The tag is looked up because its number moves on with each pass; a literal tag would
        // match only the first one.
        transport->Deliver(transport->LastCallbackTag(), reply);
        ASSERT_TRUE(test.IsCompleted());
        EXPECT_EQ(test.Result(), expected) << reply;
    }
}

} // namespace
