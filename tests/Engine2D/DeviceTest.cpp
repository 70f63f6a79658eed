// Device queries: the language taken from locale variables, the build's version, links through the opener.
#include "Engine2D/Device.h"

#include "Engine2D/LinkOpener.h"
#include "Engine2D/Log.h"
#include "Engine2D/RecordingLinkOpener.h"
#include "support/FakeEnvironment.h"

#include <gtest/gtest.h>
#include <map>
#include <ostream>

namespace {

using Engine2D::Device;

struct LanguageCase {
    std::map<std::string, std::string> environment;
    const char* expected;
};

// Values are printed in quotes so that an empty variable can be told from a missing one in a
// failure message.
void PrintTo(const LanguageCase& c, std::ostream* os) {
    for (const auto& [name, value] : c.environment) {
        *os << name << "=\"" << value << "\" ";
    }
    *os << "-> " << c.expected;
}

class DeviceLanguage : public testing::TestWithParam<LanguageCase> {};

TEST_P(DeviceLanguage, ComesFromTheFirstLocaleVariableThatIsSet) {
    const auto lookup = TestSupport::FakeEnvironment(GetParam().environment);
    EXPECT_EQ(Device::ResolveLanguage(lookup), GetParam().expected);
}

// The order is LC_ALL, LC_MESSAGES, LANG, and an empty value counts as unset, so an empty LC_ALL
// lets "fr_FR" win over LANG. The language is the part before "_", "." or "@", in lower case. "C",
// "POSIX", values that do not look like a language and an empty environment all give "en". The
// index is part of each case name because several cases expect the same language and GoogleTest
// needs unique names.
INSTANTIATE_TEST_SUITE_P(
    Locales, DeviceLanguage,
    testing::Values(LanguageCase{{{"LANG", "vi_VN.UTF-8"}}, "vi"},
                    LanguageCase{{{"LANG", "en_US.UTF-8"}}, "en"}, LanguageCase{{{"LANG", "fr_FR"}}, "fr"},
                    LanguageCase{{{"LANG", "VI"}}, "vi"}, LanguageCase{{{"LANG", "de_DE@euro"}}, "de"},
                    LanguageCase{{{"LANG", "C"}}, "en"}, LanguageCase{{{"LANG", "C.UTF-8"}}, "en"},
                    LanguageCase{{{"LANG", "POSIX"}}, "en"}, LanguageCase{{{"LANG", ""}}, "en"},
                    LanguageCase{{}, "en"}, LanguageCase{{{"LANG", "../../etc"}}, "en"},
                    LanguageCase{{{"LC_ALL", "vi_VN.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}},
                                 "vi"},
                    LanguageCase{{{"LC_ALL", ""}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "vi_VN"}}, "fr"},
                    LanguageCase{{{"LC_MESSAGES", ""}, {"LANG", "vi_VN"}}, "vi"}),
    [](const auto& info) { return "Case" + std::to_string(info.index) + "_" + info.param.expected; });

TEST(Device, ReportsTheLanguageTheProgramSetAndTheBuildsVersion) {
    Device::SetLanguage("vi");
    EXPECT_EQ(Device::Language(), "vi");
    // The language is static and would carry over into later tests, so the default is put back.
    Device::SetLanguage(Device::DEFAULT_LANGUAGE);
    EXPECT_EQ(Device::AppVersion(), DOMINOES_VERSION);
    // The comparison above would also hold for an empty version macro, so this check makes sure
    // the build really defined one.
    EXPECT_FALSE(Device::AppVersion().empty());
}

TEST(Device, OpensLinksThroughTheCurrentOpener) {
    Engine2D::ScopedLogCapture log;
    // Shared, so that the test can still read the recorded links after the opener has been
    // replaced.
    const auto recorder = std::make_shared<Engine2D::RecordingLinkOpener>();
    Engine2D::LinkOpener::SetCurrent(recorder);
    EXPECT_TRUE(Device::OpenLink("mailto:support@example.com"));
    // The return value tells the caller about the refusal, and the refused link must not reach the
    // list compared below.
    EXPECT_FALSE(Device::OpenLink("file:///etc/passwd"));
    // The current opener is static as well; clearing it keeps this recorder from receiving links
    // opened by later tests.
    Engine2D::LinkOpener::SetCurrent(nullptr);
    EXPECT_EQ(recorder->Links(), std::vector<std::string>{"mailto:support@example.com"});
}

} // namespace
