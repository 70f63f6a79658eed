// The rule text of the current mode.
#include "UI/Dialog/RuleDialog.h"

#include "Data/DataManager.h"
#include "UI/ButtonLog.h"
#include "UI/MultilingualText.h"

namespace {

// Shows the rules of the current match mode by looking it up in a table that pairs each listed
// mode with the text keys of its name and its rules. Start sets the fixed labels, then the two
// texts of the matching row.
struct ModeRule {
    GameConfigs::GameMode mode;
    const char* label;
    const char* rule;
};

constexpr ModeRule RULES[] = {
    {GameConfigs::GameMode::AllFives, "dialog_select_game_mode_button_all_five_key", "rule_allfives_mode"},
    {GameConfigs::GameMode::Block, "dialog_select_game_mode_button_block_key", "rule_block_mode"},
    {GameConfigs::GameMode::Draw, "dialog_select_game_mode_button_draw_key", "rule_draw_mode"},
};

} // namespace

RuleDialog* RuleDialog::Create() {
    auto* dialog = Load<RuleDialog>("RuleDialog");
    if (dialog != nullptr) {
        dialog->isEffect = false;
    }
    return dialog;
}

void RuleDialog::Start() {
    MultilingualText::SetKeyOf(textTitle, "dialog_rule_title");
    MultilingualText::SetKeyOf(textGotIt, "dialog_rule_gotit");
    const auto* progress = DataManager::Instance();
    // Without a data manager the dialog falls back to the Draw rules.
    const auto mode = progress != nullptr ? progress->matchInfo.mode : GameConfigs::GameMode::Draw;
    // A mode without a row would leave both texts untouched, so a new mode needs its own entry in
    // RULES.
    for (const ModeRule& rule : RULES) {
        if (rule.mode == mode) {
            MultilingualText::SetKeyOf(textMode, rule.label);
            MultilingualText::SetKeyOf(textRule, rule.rule);
        }
    }
}

void RuleDialog::OnGotItClicked() {
    BUTTON_CLICK();
    Hide();
}
