// Language layer: device language, labels that follow a language change, and keys kept by the game.
#include "UI/LanguageManager.h"

#include "Engine2D/Log.h"
#include "Engine2D/Translator.h"
#include "UI/MultilingualConfigs.h"
#include "UI/MultilingualText.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Engine2D::LogLevel;
using Engine2D::ScopedLogCapture;
using Engine2D::Translator;

// The language manager keeps its state in statics and the translator is one shared object, so both
// would leak from test to test. SetUp starts from an English device; TearDown resets the manager
// and puts the translator back to English by a separate call.
class LanguageManagerTest : public testing::Test {
protected:
    void SetUp() override { UseDevice("en_US.UTF-8"); }
    void TearDown() override {
        LanguageManager::Reset();
        Translator::Shared().SetLanguage("en");
    }
    // Tests call this again after SetUp to swap the device, so the reset comes first and the new
    // source is set on a cleared manager. The lambda copies the locale because the parameter is
    // gone by the time the language is asked for.
    static void UseDevice(std::string locale) {
        LanguageManager::Reset();
        LanguageManager::SetDeviceLanguageSource([locale] { return locale; });
    }
};

struct DeviceCase {
    const char* locale;
    const char* language;
};

// GoogleTest finds this through the namespace of DeviceCase and prints the locale when a case
// fails, instead of raw bytes. The quotes keep the empty locale visible.
std::ostream& operator<<(std::ostream& out, const DeviceCase& c) {
    return out << '"' << c.locale << '"';
}

// WithParamInterface adds just the parameter; TestWithParam would bring in testing::Test a second
// time beside the one the fixture already has.
class DeviceLanguage : public LanguageManagerTest, public testing::WithParamInterface<DeviceCase> {};

TEST_P(DeviceLanguage, VietnameseDevicesGetViAndEveryOtherEn) {
    UseDevice(GetParam().locale);
    EXPECT_EQ(LanguageManager::getCurrentLanguage(), GetParam().language);
}

// The language part must match as a whole, up to "_", "-" or the end: "victoria" starts with "vi"
// and still gives "en". "VI_vn" shows that case is ignored, while "C" and the empty locale fall
// back to "en".
INSTANTIATE_TEST_SUITE_P(Cases, DeviceLanguage,
                         testing::Values(DeviceCase{"vi_VN.UTF-8", "vi"}, DeviceCase{"vi", "vi"},
                                         DeviceCase{"vi-VN", "vi"}, DeviceCase{"VI_vn", "vi"},
                                         DeviceCase{"en_US.UTF-8", "en"}, DeviceCase{"fr_FR", "en"},
                                         DeviceCase{"C", "en"}, DeviceCase{"", "en"},
                                         DeviceCase{"victoria", "en"}));

// No test code asks for or changes the language here, so the label itself has to carry "vi" from
// the device to the shared translator.
TEST_F(LanguageManagerTest, FirstLabelAppliesTheDeviceLanguage) {
    UseDevice("vi_VN.UTF-8");
    MultilingualText title("", "dialog_setting_title_key");
    title.Start();
    EXPECT_EQ(Translator::Shared().Language(), "vi");
    EXPECT_EQ(title.text(), "Cài đặt");
}

TEST_F(LanguageManagerTest, ChangingLanguageRefreshesEveryLiveLabel) {
    MultilingualText day("", MultilingualConfigs::dialog_daily_gift_day_n, {"2"});
    std::vector<std::string> shown;
    day.SetTextSink([&](const std::string& text) { shown.push_back(text); });
    day.Start();
    {
        // This label is not started and still counts, so labels join the list when constructed.
        // The end of the block destroys it, which must take it off the list again.
        MultilingualText gone("", "round");
        EXPECT_EQ(LanguageManager::listDelegate().size(), 2U);
    }
    EXPECT_EQ(LanguageManager::listDelegate().size(), 1U);
    LanguageManager::changeLanguage("vi");
    // The parameter "2" is kept with the label and filled into the new language's text on a
    // refresh.
    EXPECT_EQ(day.text(), "Ngày 2");
    LanguageManager::changeLanguage("en");
    EXPECT_EQ(shown.back(), "Day 2");
}

// With no key, the text given to the constructor stands in for a translation. It survives Start,
// an empty setKey and a change of language.
TEST_F(LanguageManagerTest, EmptyKeyKeepsTheTemplateTextAndIsIgnoredBySetKey) {
    MultilingualText label("50");
    label.Start();
    EXPECT_EQ(label.text(), "50");
    label.setKey("");
    EXPECT_EQ(label.text(), "50");
    LanguageManager::changeLanguage("vi");
    EXPECT_EQ(label.getTextFromKey(), "50");
}

TEST_F(LanguageManagerTest, SetKeyConvertsParametersAndShowsAtOnce) {
    MultilingualText notice("old");
    // The "{0}" belongs to the key itself and must be passed as written. The number 20 is stored
    // as the string "20" before it fills the text, and no Start is needed for it to show.
    notice.setKey("notify_allfives_bot_score_multiple_5 {0}", 20);
    EXPECT_EQ(notice.text(), "Your opponent scores 20.");
    EXPECT_EQ(notice.multilingual_params, std::vector<std::string>{"20"});
    // A second setKey replaces both key and parameters, so the 20 is gone; numbers and strings may
    // be mixed.
    notice.setKey("dialog_betvalue_info", 3, std::string("45"));
    EXPECT_EQ(notice.text(), "Saved game: round 3, your points 45");
}

// Two labels start and are then refreshed with the same missing key, yet the warning count stays
// at one. The capture is opened first so that it sees the warning whenever it comes.
TEST_F(LanguageManagerTest, MissingKeyShowsItselfWithOneWarning) {
    ScopedLogCapture log;
    MultilingualText a("", "no_such_key_anywhere");
    MultilingualText b("", "no_such_key_anywhere");
    a.Start();
    b.Start();
    LanguageManager::changeLanguage("en");
    EXPECT_EQ(a.text(), "no_such_key_anywhere");
    EXPECT_EQ(log->Count(LogLevel::Warning, "no_such_key_anywhere"), 1U);
}

TEST_F(LanguageManagerTest, LabelDestroyedWhileAnotherRefreshesIsSkipped) {
    auto victim = std::make_unique<MultilingualText>("", "round");
    MultilingualText killer("", "round");
    // Showing text on this label destroys the other one, so the list of labels shrinks while
    // changeLanguage is going through it. The loop must neither touch the destroyed label nor stop
    // before this one has its new text.
    killer.SetTextSink([&](const std::string&) { victim.reset(); });
    LanguageManager::changeLanguage("vi");
    EXPECT_EQ(victim, nullptr);
    EXPECT_EQ(killer.text(), "Ván");
}

TEST_F(LanguageManagerTest, EveryKeyTheGameNamesIsTranslatedInBothLanguages) {
    // This list is kept by hand: a new key is checked for translations here once it is added.
    const std::vector<std::string> keys = {MultilingualConfigs::user_level,
                                           MultilingualConfigs::user_coin,
                                           MultilingualConfigs::dialog_match_matching_content,
                                           MultilingualConfigs::dialog_info_purchase_success,
                                           MultilingualConfigs::dialog_info_purchase_fail,
                                           MultilingualConfigs::dialog_info_ranking_login_require,
                                           MultilingualConfigs::dialog_scoreboard_count_down_new_round,
                                           MultilingualConfigs::dialog_scoreboard_count_down_new_game,
                                           MultilingualConfigs::dialog_info_not_eough_coin,
                                           MultilingualConfigs::dialog_info_ranking_login_fail,
                                           MultilingualConfigs::dialog_daily_gift_day_n,
                                           MultilingualConfigs::buy_in,
                                           "notification_block_key",
                                           "notify_allfives_your_score_multiple_5 {0}",
                                           "notify_allfives_bot_score_multiple_5 {0}",
                                           "notify_first_round",
                                           "notify_user_turn",
                                           "notify_user_no_move_and_no_domino",
                                           "notify_bot_no_domino",
                                           "notify_user_no_move_and_draw_domino",
                                           "notify_bot_stuck_and_draw_domino",
                                           "notify_user_win",
                                           "notify_user_lose",
                                           "notify_lowest_dot_win",
                                           "notify_winner_score",
                                           "round",
                                           "your_point",
                                           "bot_point",
                                           "no_ad",
                                           "watch_ad_fail",
                                           "purchase_fail"};
    for (const char* language : {"en", "vi"}) {
        // HasKey takes no language, so the language is switched before the keys are looked up.
        LanguageManager::changeLanguage(language);
        for (const auto& key : keys) {
            EXPECT_TRUE(Translator::Shared().HasKey(key)) << language << ": " << key;
        }
    }
}

} // namespace
