// The rule dialog shows the rules of the mode about to be played, without the pop, in either language.
#include "UI/Dialog/RuleDialog.h"

#include "Data/DataManager.h"
#include "Engine2D/Translator.h"
#include "UI/MultilingualText.h"
#include "support/DialogTestScene.h"

#include <gtest/gtest.h>

namespace {

// One case of the suite. The mode goes into the match data, while label and rule are translation
// keys rather than display text, so one case serves both languages.
struct RuleCase {
    GameConfigs::GameMode mode;
    const char* label;
    const char* rule;
};

class RuleDialogTest : public testing::TestWithParam<RuleCase> {
protected:
    // The scene member is already built when this body runs, and each parameter gets a fresh
    // fixture, so no case sees the match data of the one before.
    RuleDialogTest() { DataManager::Reopen(); }
    TestSupport::DialogTestScene scene;
};

TEST_P(RuleDialogTest, ShowsTheModeAndItsRulesAndClosesAtOnceOnGotIt) {
    for (const char* language : {"en", "vi"}) {
        auto& translator = Engine2D::Translator::Shared();
        translator.SetLanguage(language);
        // Neither Create nor Show takes a mode, so the match data has to hold it before the dialog
        // is made.
        DataManager::Instance()->matchInfo.mode = GetParam().mode;
        RuleDialog* dialog = RuleDialog::Create();
        ASSERT_NE(dialog, nullptr);
        bool shown = false;
        dialog->OnDidShow([&] { shown = true; });
        dialog->Show(scene.Canvas(), 0);
        // Checked before the first Step, so the callback must run inside Show itself and not on a
        // later frame.
        EXPECT_TRUE(shown) << "no pop: shown at once";
        scene.Headless().Step();
        EXPECT_EQ(dialog->textTitle->text(), translator.Translate("dialog_rule_title"));
        EXPECT_EQ(dialog->textMode->text(), translator.Translate(GetParam().label));
        EXPECT_EQ(dialog->textRule->text(), translator.Translate(GetParam().rule));
        // The comparison above would also hold if a missing entry came back as its own key. This
        // one fails in that case.
        EXPECT_NE(dialog->textRule->text(), GetParam().rule) << language << " has the rule's text";
        EXPECT_EQ(dialog->textGotIt->text(), translator.Translate("dialog_rule_gotit"));

        const auto clicks = scene.Clicks();
        dialog->OnGotItClicked();
        EXPECT_EQ(scene.Clicks(), clicks + 1);
        scene.Headless().Step();
        EXPECT_EQ(scene.ui.Graph().FindObjectOfType<RuleDialog>(), nullptr) << "gone without the pop";
    }
    // The translator is shared by the whole process, so the loop's last language, "vi", would
    // otherwise carry over into later tests.
    Engine2D::Translator::Shared().SetLanguage("en");
}

INSTANTIATE_TEST_SUITE_P(
    Modes, RuleDialogTest,
    testing::Values(
        RuleCase{GameConfigs::GameMode::Draw, "dialog_select_game_mode_button_draw_key", "rule_draw_mode"},
        RuleCase{GameConfigs::GameMode::Block, "dialog_select_game_mode_button_block_key", "rule_block_mode"},
        RuleCase{GameConfigs::GameMode::AllFives, "dialog_select_game_mode_button_all_five_key",
                 "rule_allfives_mode"}),
    [](const auto& info) { return std::string(info.param.rule); });

} // namespace
