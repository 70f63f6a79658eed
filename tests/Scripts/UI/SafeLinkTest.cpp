// The checks every link from the build settings passes before it leaves the game, and the mail link's
// encoding, which keeps typed text from adding anything to the link.
#include "UI/SafeLink.h"

#include "Data/BuildSettings.h"
#include "Engine2D/Log.h"
#include "Engine2D/RecordingLinkOpener.h"

#include <gtest/gtest.h>

namespace {

using Dominoes::UI::SafeLink;

TEST(SafeLink, OnlyHttpsLinksToAHostAreWebLinks) {
    const std::pair<const char*, bool> cases[] = {
        {"https://dominoes.example/store", true},
        {"HTTPS://Dominoes.Example/group?id=7", true},
        {"http://dominoes.example", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"https:///path", false},
        {"https://a b.example", false},
        {"https://dominoes.example/\npath", false},
        {"https://user@dominoes.example", false},
        {"", false},
    };
    for (const auto& [url, expected] : cases) {
        EXPECT_EQ(SafeLink::IsWebLink(url), expected) << url;
    }
}

// The rejected rows mark the limits: exactly one @, something before it, a dot inside the domain
// but not at its end, and no ? or &, which would start or extend the header fields of a mail link.
TEST(SafeLink, OnlyPlainAddressesAreMailAddresses) {
    const std::pair<const char*, bool> cases[] = {
        {"feedback@dominoes.example", true},
        {"first.last+game@mail.dominoes.example", true},
        {"feedback@localhost", false},
        {"feedback@dominoes.example?cc=someone@else.example", false},
        {"feedback@dominoes.example&body=hi", false},
        {"@dominoes.example", false},
        {"feed@back@dominoes.example", false},
        {"feed back@dominoes.example", false},
        {"feedback@dominoes.", false},
        {"", false},
    };
    for (const auto& [address, expected] : cases) {
        EXPECT_EQ(SafeLink::IsMailAddress(address), expected) << address;
    }
}

// Encoding works on UTF-8 bytes, so one accented letter can give several groups: ệ is the bytes E1
// BB 87 and becomes %E1%BB%87. The percent sign itself becomes %25, and the marks - _ . ~ stay as
// they are.
TEST(SafeLink, TheMailLinkEncodesSubjectAndBody) {
    EXPECT_EQ(SafeLink::PercentEncode("Domino User Message"), "Domino%20User%20Message");
    EXPECT_EQ(SafeLink::PercentEncode("a&b=c?d#e%\n"), "a%26b%3Dc%3Fd%23e%25%0A");
    EXPECT_EQ(SafeLink::PercentEncode("Tuyệt vời"), "Tuy%E1%BB%87t%20v%E1%BB%9Di");
    EXPECT_EQ(SafeLink::PercentEncode("keep-_.~"), "keep-_.~");
    // The typed "&cc=x" comes out as "%26cc%3Dx", so it stays part of the body and adds no cc
    // field. The only bare & is the one MailLink puts between subject and body.
    EXPECT_EQ(SafeLink::MailLink("feedback@dominoes.example", "Domino User Message", "Too slow&cc=x"),
              "mailto:feedback@dominoes.example?subject=Domino%20User%20Message&body=Too%20slow%26cc%3Dx");
    // An empty body still leaves its "body=" field in the link.
    EXPECT_EQ(SafeLink::MailLink("feedback@dominoes.example", "Hi", ""),
              "mailto:feedback@dominoes.example?subject=Hi&body=");
}

// A setting that is not a link is refused by name, and its value is never logged.
TEST(SafeLink, ASettingThatIsNotALinkOpensNothingAndIsNamedNotShown) {
    // The two settings fail for different reasons, one for its scheme and one for being empty, and
    // each has its own log message below. The pointer is kept so the same object can be changed
    // later in the test.
    auto settings =
        std::make_shared<Dominoes::BuildSettings>(Dominoes::BuildSettings::FromJson(Engine2D::Json::parse(
            R"({"promotion_link": "http://secret-host.example", "feedback_address": ""})")));
    Dominoes::BuildSettings::SetCurrent(settings);
    auto links = std::make_shared<Engine2D::RecordingLinkOpener>();
    Engine2D::LinkOpener::SetCurrent(links);
    // The capture has to be in place before the first refusal, as the messages are looked up in it
    // afterwards.
    Engine2D::ScopedLogCapture log;

    EXPECT_FALSE(SafeLink::OpenWebSetting("promotion_link"));
    EXPECT_FALSE(SafeLink::OpenMailSetting("feedback_address", "Subject", "Body"));
    EXPECT_FALSE(SafeLink::OpenWebSetting("store_page")) << "a setting this build does not have";
    EXPECT_TRUE(links->Links().empty());
    EXPECT_TRUE(log->Contains("The promotion_link setting is not an https link"));
    EXPECT_TRUE(log->Contains("The feedback_address setting is empty"));
    // The host is part of the refused value, so finding it here would mean that the value had
    // reached the log.
    EXPECT_FALSE(log->Contains("secret-host"));

    // The object that is already current is changed in place, without another SetCurrent, so the
    // next open has to read the new values from it.
    settings->Set("promotion_link", "https://dominoes.example/group");
    settings->Set("feedback_address", "feedback@dominoes.example");
    EXPECT_TRUE(SafeLink::OpenWebSetting("promotion_link"));
    EXPECT_TRUE(SafeLink::OpenMailSetting("feedback_address", "Subject", "Body"));
    // The whole list is compared, so it also shows the order of the two links and that the earlier
    // refusals added nothing.
    EXPECT_EQ(links->Links(),
              (std::vector<std::string>{"https://dominoes.example/group",
                                        "mailto:feedback@dominoes.example?subject=Subject&body=Body"}));
    // Both are process-wide, so they are cleared to keep this test's settings and opener from
    // reaching later tests.
    Engine2D::LinkOpener::SetCurrent(nullptr);
    Dominoes::BuildSettings::SetCurrent(nullptr);
}

} // namespace
