// The Facebook front over a scripted SDK and over the desktop one: when the SDK is asked, what each login
// answer leads to, the callback sets, picture addresses, app activations and the Adjust start.
#include "Monetisation/FacebookAgent.h"

#include "Data/BuildSettings.h"
#include "Engine2D/ApplicationFocus.h"
#include "Engine2D/Headless/Headless.h"
#include "Engine2D/Log.h"
#include "Monetisation/AdjustManager.h"
#include "Monetisation/FacebookAppEvent.h"
#include "Native/Facebook/DesktopFacebookSdk.h"
#include "Runtime/Core/PluginManager.h"
#include "Runtime/Services/Adjust.h"
#include "support/OvraTestHost.h"
#include "support/ScriptedFacebookSdk.h"

#include <gtest/gtest.h>

namespace {

using Dominoes::FacebookAgent;
using Native::DesktopFacebookSdk;

using ScriptedSdk = TestSupport::ScriptedFacebookSdk;

// Every test talks to the `FacebookAgent` singleton over a scripted SDK that answers only when the
// test calls `Answer`. This makes the moment between a login request and its answer visible, so
// the test can set the access token in between.
class FacebookAgentTest : public ::testing::Test {
protected:
    FacebookAgentTest() { FacebookAgent::SetSdk(sdk); }
    // The agent outlives the test, so its user and callback sets are cleared and the scripted SDK
    // is released; otherwise the next test could start logged in.
    ~FacebookAgentTest() override {
        FacebookAgent::instance().Reset();
        FacebookAgent::SetSdk(nullptr);
    }
    FacebookAgent& Agent() { return FacebookAgent::instance(); }
    // The callback is a shared pointer because `std::function` objects cannot be compared, while
    // pointers can, which lets a set recognise one added twice or remove it. It writes through a
    // reference, so `heard` must outlive every call, including those for later logins.
    FacebookAgent::Callback Recording(std::vector<bool>& heard) {
        return std::make_shared<const std::function<void(bool)>>([&heard](bool ok) { heard.push_back(ok); });
    }

    Engine2D::ScopedLogCapture log;
    std::shared_ptr<ScriptedSdk> sdk = std::make_shared<ScriptedSdk>();
};

TEST_F(FacebookAgentTest, BeforeItsStartALoginFailsAtOnceAndLoggedInItSucceedsWithoutTheSdk) {
    std::vector<bool> early;
    // The failed call still puts its callback into the login set, so `early` hears false now and
    // true when the later login succeeds.
    Agent().LogIn(Recording(early));
    EXPECT_EQ(early, std::vector<bool>{false});
    EXPECT_EQ(sdk->logins, 0);

    Agent().Initialize();
    Agent().Initialize();
    EXPECT_EQ(sdk->inits, 1) << "started once";
    EXPECT_TRUE(log->Contains("==>>FB INTIT COMPLETE"));
    std::vector<bool> heard;
    Agent().LogIn(Recording(heard));
    EXPECT_EQ(sdk->asked, (std::vector<std::string>{"public_profile", "email"}));
    // The token must be in place before the answer is given, because the agent takes the user from
    // it while handling the answer.
    sdk->token = Native::FacebookAccessToken{"token-text", "42"};
    // The fields are the error text, whether the player cancelled, and the raw result. An empty
    // error, no cancel, a raw result that is not empty and an access token together make a login.
    sdk->Answer(Native::FacebookLoginResult{"", false, R"({"user_id":"42"})"});
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_EQ(early, (std::vector<bool>{false, true})) << "a login's callback stays in the login set";
    EXPECT_EQ(Agent().user().id, "42");
    EXPECT_EQ(Agent().user().name, "");
    EXPECT_EQ(Agent().GetToken(), "token-text");

    // With a user present, `LogIn` reports true before it returns and the SDK's login count stays
    // at 1.
    std::vector<bool> again;
    Agent().LogIn(Recording(again));
    EXPECT_EQ(again, std::vector<bool>{true});
    EXPECT_EQ(sdk->logins, 1) << "the SDK is not asked again";
}

TEST_F(FacebookAgentTest, ACallbackAddedTwiceIsToldOncePerLogin) {
    Agent().Initialize();
    std::vector<bool> heard;
    const auto callback = Recording(heard);
    Agent().AddLoginCallback(callback);
    Agent().AddLoginCallback(callback);
    // The callback is now offered a third time, by `LogIn` itself, yet one cancelled login tells
    // it false exactly once.
    Agent().LogIn(callback);
    sdk->Answer(Native::FacebookLoginResult{"", true, "{}"});
    EXPECT_EQ(heard, std::vector<bool>{false});
    Agent().RemoveLoginCallback(callback);
    // Removing a callback that is already gone has no effect. The next login is made without a
    // callback and fails, and `heard` keeps its single entry.
    Agent().RemoveLoginCallback(callback);
    Agent().LogIn();
    sdk->Answer(std::nullopt);
    EXPECT_EQ(heard, std::vector<bool>{false}) << "removed";
}

// An empty `result` means that the SDK gave no answer at all. `withToken` says whether the SDK
// holds an access token when it answers, and an empty `logLine` skips the log check.
struct LoginCase {
    const char* name;
    std::optional<Native::FacebookLoginResult> result;
    bool withToken;
    bool loggedIn;
    const char* logLine;
};

class LoginAnswerTest : public FacebookAgentTest, public ::testing::WithParamInterface<LoginCase> {};

TEST_P(LoginAnswerTest, OnlyAnAnswerWithAUserLogsThePlayerIn) {
    const auto& c = GetParam();
    Agent().Initialize();
    std::vector<bool> heard;
    Agent().LogIn(Recording(heard));
    // The token is set after the request and before the answer, the same order as in a real login.
    if (c.withToken) {
        sdk->token = Native::FacebookAccessToken{"t", "7"};
    }
    sdk->Answer(c.result);
    EXPECT_EQ(heard, std::vector<bool>{c.loggedIn});
    EXPECT_EQ(Agent().isLogedIn(), c.loggedIn);
    if (c.logLine[0] != '\0') {
        EXPECT_TRUE(log->Contains(c.logLine));
    }
}

// The error, cancel and empty-result cases do have a token, so their failure can only come from
// the answer. The last two cases differ in nothing but the token, which shows that an answer
// without one does not log the player in.
INSTANTIATE_TEST_SUITE_P(
    Answers, LoginAnswerTest,
    ::testing::Values(
        LoginCase{"NoAnswer", std::nullopt, false, false, "Null Response"},
        LoginCase{"Error", Native::FacebookLoginResult{"network down", false, "{}"}, true, false, ""},
        LoginCase{"Cancelled", Native::FacebookLoginResult{"", true, "{}"}, true, false, ""},
        LoginCase{"EmptyRawResult", Native::FacebookLoginResult{"", false, ""}, true, false, ""},
        LoginCase{"NoAccessToken", Native::FacebookLoginResult{"", false, "{}"}, false, false,
                  "without a user"},
        LoginCase{"User", Native::FacebookLoginResult{"", false, "{}"}, true, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FacebookAgentTest, LoggingOutTellsEveryLogoutCallbackAndTheSdk) {
    Agent().Initialize();
    Agent().LogIn();
    sdk->token = Native::FacebookAccessToken{"t", "7"};
    sdk->Answer(Native::FacebookLoginResult{"", false, "{}"});
    std::vector<bool> heard;
    // Logout callbacks are kept apart from login callbacks: this one is added after the login and
    // hears a single true, for the logout.
    Agent().AddLogoutCallback(Recording(heard));
    Agent().LogOut();
    EXPECT_FALSE(Agent().isLogedIn());
    EXPECT_EQ(sdk->logouts, 1);
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_EQ(Agent().GetToken(), "");
}

TEST(FacebookUserTest, PictureAddressesPutTheHeightFirstAndEscapeTheId) {
    // The host of the address comes from the current build settings, which are shared by the whole
    // process, so the test sets its own and clears them at the end.
    Dominoes::BuildSettings::SetCurrent(std::make_shared<const Dominoes::BuildSettings>(
        Dominoes::BuildSettings::FromJson(Engine2D::Json{{"facebook_graph_host", "graph.test"}})));
    EXPECT_EQ(Dominoes::FacebookUser::getPictureUrl("1234"),
              "https://graph.test/1234/picture?height=150&width=150");
    // The arguments are id, width and height, while the address names the height first. Two
    // different numbers make a mix-up visible; left out, both are 150.
    EXPECT_EQ(Dominoes::FacebookUser::getPictureUrl("99", 200, 100),
              "https://graph.test/99/picture?height=100&width=200");
    // The slash, question mark and equals sign of the id are escaped, so an id stays one path
    // segment and cannot add to the query or point at another path.
    EXPECT_EQ(Dominoes::FacebookUser::getPictureUrl("../me?x=1", 1, 1),
              "https://graph.test/..%2Fme%3Fx%3D1/picture?height=1&width=1");
    Dominoes::BuildSettings::SetCurrent(nullptr);
}

// `setting` is the text that the desktop SDK parses, and it also serves as the name of the test
// case.
struct DesktopCase {
    const char* setting;
    bool loggedIn;
};

class DesktopLoginTest : public ::testing::TestWithParam<DesktopCase> {};

TEST_P(DesktopLoginTest, TheDesktopSdkAnswersAsItsSettingSaysInALaterFrame) {
    const auto answer = DesktopFacebookSdk::ParseAnswer(GetParam().setting);
    ASSERT_TRUE(answer.has_value());
    // Stands in for the frame queue: the SDK hands its answers to the recorder lambda, and the
    // test runs them by index when it chooses. Initialization queues the first entry and the login
    // the second, so running `later[0]` completes the start before a login is asked for.
    std::vector<std::function<void()>> later;
    auto recorder = std::make_shared<Native::MessageRecorder>();
    FacebookAgent::SetSdk(std::make_shared<DesktopFacebookSdk>(
        recorder, *answer, [&](std::function<void()> run) { later.push_back(std::move(run)); }));
    auto& agent = FacebookAgent::instance();
    agent.Initialize();
    ASSERT_EQ(later.size(), 1U);
    later[0]();
    std::vector<bool> heard;
    agent.LogIn(std::make_shared<const std::function<void(bool)>>([&](bool ok) { heard.push_back(ok); }));
    EXPECT_TRUE(heard.empty()) << "not in the same frame";
    ASSERT_EQ(later.size(), 2U);
    later[1]();
    EXPECT_EQ(heard, std::vector<bool>{GetParam().loggedIn});
    EXPECT_EQ(agent.user().id, GetParam().loggedIn ? DesktopFacebookSdk::TEST_USER_ID : "");
    EXPECT_EQ(recorder->Count("facebook", "LogInWithReadPermissions"), 1U);
    // The login callback and the SDK both refer to local variables of this test, so the agent is
    // reset and the SDK released before those go out of scope.
    agent.Reset();
    FacebookAgent::SetSdk(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Settings, DesktopLoginTest,
                         ::testing::Values(DesktopCase{"test_user", true}, DesktopCase{"cancel", false},
                                           DesktopCase{"error", false}),
                         [](const auto& info) { return std::string(info.param.setting); });

TEST(FacebookAppEventTest, EachReturnToTheForegroundReportsAnActivationStartingTheSdkFirst) {
    Engine2D::Headless headless;
    auto sdk = std::make_shared<ScriptedSdk>();
    FacebookAgent::SetSdk(sdk);
    FacebookAppEvent::Install();
    // Losing the focus reports nothing. Gaining it reports an activation, and as nobody has
    // initialized the agent yet, that happens first.
    Engine2D::ApplicationFocus::Notify(false);
    EXPECT_EQ(sdk->activations, 0);
    Engine2D::ApplicationFocus::Notify(true);
    EXPECT_EQ(sdk->inits, 1) << "not started yet: started first";
    EXPECT_EQ(sdk->activations, 1);
    Engine2D::ApplicationFocus::Notify(false);
    // The second `true` has no loss of focus before it, so it is not a return: the count goes from
    // 1 to 2 and not to 3.
    Engine2D::ApplicationFocus::Notify(true);
    Engine2D::ApplicationFocus::Notify(true);
    EXPECT_EQ(sdk->inits, 1);
    EXPECT_EQ(sdk->activations, 2) << "one return, one report";
    FacebookAgent::SetSdk(nullptr);
}

TEST(AdjustManagerTest, AdjustStartsInProductionWithTheBuildsToken) {
    auto transport = std::make_shared<OvraTest::ScriptedTransport>();
    OvraTest::OvraTestHost host(transport);
    Ovra::Adjust::RegisterFactories();
    Dominoes::BuildSettings::SetCurrent(std::make_shared<const Dominoes::BuildSettings>(
        Dominoes::BuildSettings::FromJson(Engine2D::Json{{"adjust_app_token", "abcdef123456"}})));
    // Drops whatever was sent during set-up, so the indices below count only the messages of the
    // Adjust manager.
    transport->calls.clear();
    auto& adjust = Dominoes::AdjustManager::GetInstacce();
    // A push token given before the start sends nothing, and the second `Initialize` is ignored
    // too. That leaves two messages: the start and the later token.
    adjust.SetPushToken("early");
    adjust.Initialize();
    adjust.Initialize();
    adjust.SetPushToken("push");
    ASSERT_EQ(transport->calls.size(), 2U);
    EXPECT_EQ(transport->calls[0].tag, "AdjustBridgeInitialize");
    EXPECT_EQ(transport->calls[0].message,
              R"({"token":"abcdef123456","environment":1,"logLevel":0,"eventBufferingEnabled":false})");
    EXPECT_EQ(transport->calls[1].message, "push");
    // The manager is a singleton, so its started state would otherwise carry over to later tests.
    adjust.Reset();
    Dominoes::BuildSettings::SetCurrent(nullptr);
}

} // namespace
