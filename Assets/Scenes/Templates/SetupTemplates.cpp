// Templates of the match setup: the bet dialog with its pager, the new-game question, the unlock offer and
// the quick start's choices.
#include "Data/Stakes.h"
#include "Engine2D/Templates.h"
#include "Engine2D/Ui/HorizontalScrollSnap.h"
#include "Engine2D/Ui/Mask.h"
#include "Scenes/Templates/DialogKit.h"
#include "Scenes/Templates/EconomyParts.h"
#include "Scenes/Templates/EconomyTemplates.h"
#include "UI/BetDialog.h"
#include "UI/Dialog/NewGameDialog.h"
#include "UI/Dialog/SelectNumPlayerOfflineDialog.h"
#include "UI/Dialog/UnLockModeDialog.h"

#include <string>

namespace Dominoes::Scenes {

using Engine2D::GameObject;
using Engine2D::Vector2;
using namespace EconomyParts;

namespace {

// Builds the four dialogs that come before a match and registers a builder for each. The bet
// dialog is the largest: BuildPager gives it a clipped strip of stake pages, turned by dragging or
// by two arrows. The new-game and unlock dialogs are questions on a shared panel layout, and the
// quick start has two rows of three choices, both made by OptionRow. Builders fill the dialog's
// pointers for the parts it updates later and connect presses to its methods.
constexpr Vector2 BET_PANEL{500.0F, 680.0F};
constexpr Vector2 PAGER{280.0F, 170.0F};
constexpr float PAGER_Y = 105.0F;
constexpr float STAKE_NAME_Y = 215.0F;
constexpr float INFO_Y = -25.0F;
constexpr std::int32_t BET_TITLE_FONT = 32;
// Keeps the arrows off the pages: the pager ends 140 from the centre, and an arrow 64 wide at 196
// begins at 164 and ends at 228, within the panel's half width of 250.
constexpr float ARROW_X = 196.0F;
constexpr Vector2 ARROW{64.0F, 64.0F};
constexpr float STAKE_CHIP = 90.0F;
constexpr std::int32_t STAKE_FONT = 44;
constexpr float CONTINUE_Y = -95.0F;
constexpr float NEW_Y = -180.0F;
constexpr float HELP_ROW_Y = -250.0F;
// The rules and the quick start are the side ways: smaller than the two buttons that start a game.
constexpr float SIDE_BUTTON_SCALE = 0.85F;
constexpr float HELP_ROW_X = 110.0F;

constexpr Vector2 QUESTION_PANEL{480.0F, 400.0F};
constexpr Vector2 QUESTION_TEXT{400.0F, 150.0F};
constexpr float ANSWER_X = 110.0F;
constexpr float ANSWER_Y = -120.0F;

constexpr Vector2 SETUP_PANEL{500.0F, 620.0F};
constexpr Vector2 OPTION_SIZE{110.0F, 84.0F};
constexpr float OPTION_GAP = 130.0F;
constexpr std::int32_t OPTION_FONT = 36;

// Four pages of stakes, each a stack of chips over its amount, between the two arrows.
void BuildPager(BetDialog& dialog, GameObject& panel) {
    GameObject& viewport = DialogKit::Element(panel, "Pager", {0.0F, PAGER_Y}, PAGER);
    viewport.AddComponent<Engine2D::Image>()->SetColor(DialogKit::COUNTER_BACK.WithAlpha(0.15F));
    // Clips the pages to the viewport: the content is 1120 wide, and 280 of it shows at a time.
    viewport.AddComponent<Engine2D::Mask>();
    auto* pager = viewport.AddComponent<Engine2D::HorizontalScrollSnap>();
    // The 4 is the page count and has to agree with the size of `dialog.betValue`, which drives
    // the loop below. A fifth stake would be centred at x = 1260, beyond the content's end at
    // 1120.
    GameObject& content = DialogKit::Element(viewport, "Content", {}, {PAGER.x * 4.0F, PAGER.y});
    auto& contentRect = Engine2D::RectTransform::Of(content);
    // Pivot and anchors at the middle of the left edge make position 0 mean that the first page
    // fills the viewport; a shift of -280 brings in the second.
    contentRect.SetPivot({0.0F, 0.5F});
    contentRect.SetAnchors({0.0F, 0.5F}, {0.0F, 0.5F});
    for (std::size_t page = 0; page < dialog.betValue.size(); ++page) {
        // Pages stand side by side, each centred half a page past its left edge: page 0 at x =
        // 140, page 3 at x = 980.
        GameObject& stake = DialogKit::Element(content, "Page" + std::to_string(page),
                                               {PAGER.x * (static_cast<float>(page) + 0.5F), 0.0F}, PAGER);
        // Measures the page's x from the content's left edge, as the formula above assumes. From
        // the content's centre, page 0 would land 560 too far right.
        Engine2D::RectTransform::Of(stake).SetAnchors({0.0F, 0.5F}, {0.0F, 0.5F});
        // Touches on the page reach the pager, which drags.
        stake.AddComponent<Engine2D::Image>()->SetColor(Engine2D::Color::White().WithAlpha(0.0F));
        Picture(stake, "Chip", CHIP, {0.0F, 30.0F}, {STAKE_CHIP, STAKE_CHIP});
        // Added in page order, so an index means the same stake in `betValueText` and in
        // `betValue`. The amounts themselves are not written here.
        dialog.betValueText.push_back(
            &Number(stake, "Stake", {0.0F, -55.0F}, {PAGER.x, 56.0F}, STAKE_FONT, DialogKit::TITLE_INK));
    }
    // Handed over after the loop, when all the pages hang under the content.
    pager->SetContent(&contentRect);
    dialog.scrollRect = pager;
    dialog.content = &contentRect;
    // One handler is copied into both arrows, so the dialog learns that the page is turning but
    // not which way. It runs before the pager moves. The pager is captured as a plain pointer,
    // which relies on it and the arrows living under the same panel.
    const auto turn = DialogKit::Handler(dialog, &BetDialog::OnLeftRightClicked);
    PictureButton(panel, "Left", ARROW_LEFT, {-ARROW_X, PAGER_Y}, ARROW, [turn, pager] {
        turn();
        pager->PreviousScreen();
    });
    PictureButton(panel, "Right", ARROW_RIGHT, {ARROW_X, PAGER_Y}, ARROW, [turn, pager] {
        turn();
        pager->NextScreen();
    });
}

GameObject* BuildBet(Engine2D::SceneGraph& scene) {
    auto& dialog = DialogKit::Root<BetDialog>(scene, "BetDialog");
    DialogKit::Backdrop(dialog);
    GameObject& panel = DialogKit::Panel(dialog, BET_PANEL);
    dialog.textTitle = &DialogKit::Title(panel, "dialog_betvalue_title");
    // The title's translated text and its drawn text are components of one object, so the font
    // size is set through the second.
    dialog.textTitle->GetGameObject()->GetComponent<Engine2D::Text>()->SetFontSize(BET_TITLE_FONT);
    dialog.nameBetValue =
        &DialogKit::Label(panel, "dialog_betvalue_name", {0.0F, STAKE_NAME_Y}, {400.0F, 40.0F});
    // Needs `dialog.betValue` to be filled already, since the number of pages is read from it
    // during this call.
    BuildPager(dialog, panel);
    dialog.textInfo = &DialogKit::Label(panel, std::string(), {0.0F, INFO_Y}, {420.0F, 60.0F});
    Engine2D::Button& resume =
        DialogKit::ActionButton(panel, "dialog_betvalue_continue", {0.0F, CONTINUE_Y},
                                DialogKit::Handler(dialog, &BetDialog::OnContinueClicked));
    // The object and its label are stored separately: the first to show or hide the whole button,
    // the second to change its words. The new-game button below is kept the same way.
    dialog.continueButton = resume.GetGameObject();
    dialog.continueButtonText = resume.GetGameObject()->GetComponentInChildren<MultilingualText>();
    Engine2D::Button& fresh = DialogKit::ActionButton(panel, "dialog_betvalue_new", {0.0F, NEW_Y},
                                                      DialogKit::Handler(dialog, &BetDialog::OnNewClicked),
                                                      DialogKit::ButtonStyle::Secondary);
    dialog.NewButton = fresh.GetGameObject();
    dialog.newText = fresh.GetGameObject()->GetComponentInChildren<MultilingualText>();
    Engine2D::Button& help = DialogKit::ActionButton(panel, "dialog_rule_title", {-HELP_ROW_X, HELP_ROW_Y},
                                                     DialogKit::Handler(dialog, &BetDialog::OnHelpClicked));
    Engine2D::Button& quick =
        DialogKit::ActionButton(panel, "dialog_quick_game", {HELP_ROW_X, HELP_ROW_Y},
                                DialogKit::Handler(dialog, &BetDialog::ShowDialogSelectMatchInfoOffline));
    for (Engine2D::Button* side : {&help, &quick}) {
        // Scaling the transform shrinks the frame, the label and the touch area together, where a
        // smaller size would leave the font as it was.
        side->GetTransform()->SetLocalScale({SIDE_BUTTON_SCALE, SIDE_BUTTON_SCALE, 1.0F});
    }
    DialogKit::CloseButton(dialog, panel);
    return dialog.GetGameObject();
}

// Continue is on the left and New on the right, 110 either side of the centre. Both buttons and
// their labels are stored, so the dialog can alter either answer.
GameObject* BuildNewGame(Engine2D::SceneGraph& scene) {
    auto& dialog = DialogKit::Root<NewGameDialog>(scene, "NewGameDialog");
    DialogKit::Backdrop(dialog);
    GameObject& panel = DialogKit::Panel(dialog, QUESTION_PANEL);
    dialog.textTitle = &DialogKit::Title(panel, "dialog_new_game_title");
    dialog.textDescription = &DialogKit::Label(panel, std::string(), {0.0F, 30.0F}, QUESTION_TEXT);
    Engine2D::Button& resume =
        DialogKit::ActionButton(panel, "dialog_new_game_continue", {-ANSWER_X, ANSWER_Y},
                                DialogKit::Handler(dialog, &NewGameDialog::OnContinueClicked));
    dialog.continueButton = resume.GetGameObject();
    dialog.textContinue = resume.GetGameObject()->GetComponentInChildren<MultilingualText>();
    Engine2D::Button& fresh = DialogKit::ActionButton(
        panel, "dialog_new_game_new", {ANSWER_X, ANSWER_Y},
        DialogKit::Handler(dialog, &NewGameDialog::OnNewClicked), DialogKit::ButtonStyle::Secondary);
    dialog.NewButton = fresh.GetGameObject();
    dialog.textNew = fresh.GetGameObject()->GetComponentInChildren<MultilingualText>();
    DialogKit::CloseButton(dialog, panel);
    return dialog.GetGameObject();
}

GameObject* BuildUnlock(Engine2D::SceneGraph& scene) {
    auto& dialog = DialogKit::Root<UnLockModeDialog>(scene, "UnLockModeDialog");
    DialogKit::Backdrop(dialog);
    GameObject& panel = DialogKit::Panel(dialog, QUESTION_PANEL);
    dialog.titleText = &DialogKit::Title(panel, "dialog_unlock_title");
    dialog.modeText = &DialogKit::Label(panel, std::string(), {0.0F, 50.0F}, {400.0F, 110.0F});
    // Sits in the gap between text and answers: the text's box ends at y = -5 and the chip reaches
    // from -7 down to -53.
    Picture(panel, "Chip", CHIP, {0.0F, -30.0F}, {ICON, ICON});
    // Neither answer is stored, as their labels are fixed here; the dialog keeps just the title
    // and the text that names the mode.
    DialogKit::ActionButton(panel, "dialog_unlock_yes", {-ANSWER_X, ANSWER_Y},
                            DialogKit::Handler(dialog, &UnLockModeDialog::OnYesClicked));
    DialogKit::ActionButton(panel, "dialog_unlock_no", {ANSWER_X, ANSWER_Y},
                            DialogKit::Handler(dialog, &UnLockModeDialog::OnNoClicked),
                            DialogKit::ButtonStyle::Secondary);
    DialogKit::CloseButton(dialog, panel);
    return dialog.GetGameObject();
}

// A row of three option buttons; a press calls `choose` with the pressed button.
void OptionRow(SelectNumPlayerOfflineDialog& dialog, GameObject& panel, float y,
               std::array<Engine2D::Button*, 3>& row,
               void (SelectNumPlayerOfflineDialog::*choose)(Engine2D::Button&)) {
    for (std::size_t i = 0; i < row.size(); ++i) {
        // Centres the row on its middle button: indexes 0, 1 and 2 give x = -130, 0 and 130.
        // Buttons are 110 wide, which leaves 20 between them.
        const float x = (static_cast<float>(i) - 1.0F) * OPTION_GAP;
        // Made without a handler, because the handler needs the address of the button, which is
        // known once this call returns.
        Engine2D::Button& button =
            PictureButton(panel, "Option" + std::to_string(i), OPTION, {x, y}, OPTION_SIZE, {});
        // The dialog is held weakly, so a press that arrives after it is gone does nothing. The
        // button is held by plain pointer, being the one that raises the click. `choose` lets both
        // rows share this code while calling different methods.
        button.AddOnClick(
            [target = Engine2D::WeakRef<SelectNumPlayerOfflineDialog>(&dialog), choose, pressed = &button] {
                if (auto* alive = target.Get()) {
                    (alive->*choose)(*pressed);
                }
            });
        Number(*button.GetGameObject(), "Label", {}, OPTION_SIZE, OPTION_FONT, Engine2D::Color::White());
        // `row` is the dialog's own array, filled from left to right. Both rows name their buttons
        // Option0 to Option2 under the same panel, so reach them through these arrays and not by
        // name.
        row[i] = &button;
    }
}

GameObject* BuildSelectNumPlayer(Engine2D::SceneGraph& scene) {
    auto& dialog = DialogKit::Root<SelectNumPlayerOfflineDialog>(scene, "SelectNumPlayerOfflineDialog");
    DialogKit::Backdrop(dialog);
    GameObject& panel = DialogKit::Panel(dialog, SETUP_PANEL);
    DialogKit::Title(panel, "dialog_quick_game");
    DialogKit::Label(panel, "dialog_quick_game_players", {0.0F, 170.0F}, {400.0F, 40.0F});
    OptionRow(dialog, panel, 110.0F, dialog.buttonNumplayers,
              &SelectNumPlayerOfflineDialog::OnNumPlayerClicked);
    DialogKit::Label(panel, "dialog_quick_game_win_score", {0.0F, 30.0F}, {400.0F, 40.0F});
    OptionRow(dialog, panel, -30.0F, dialog.buttonWinscore, &SelectNumPlayerOfflineDialog::OnWinScoreClicked);
    // The label is made first and then given its key together with the stake, so the amount in the
    // sentence follows QUICK_START_BET and is not repeated in the translations.
    DialogKit::Label(panel, std::string(), {-20.0F, -115.0F}, {300.0F, 40.0F})
        .setKey("dialog_quick_game_stake", Dominoes::Stakes::QUICK_START_BET);
    Picture(panel, "Chip", CHIP, {110.0F, -115.0F}, {ICON, ICON});
    DialogKit::ActionButton(panel, "dialog_quick_game_start", {0.0F, -210.0F},
                            DialogKit::Handler(dialog, &SelectNumPlayerOfflineDialog::OnStartGame));
    DialogKit::CloseButton(dialog, panel);
    return dialog.GetGameObject();
}

} // namespace

// Called by EconomyTemplates::Register before the gift and lucky draw groups. Each name matches
// the one its builder gives to the root object.
void EconomyTemplates::RegisterSetup(Engine2D::Templates& templates) {
    AddTemplate(templates, "BetDialog", BuildBet);
    AddTemplate(templates, "NewGameDialog", BuildNewGame);
    AddTemplate(templates, "UnLockModeDialog", BuildUnlock);
    AddTemplate(templates, "SelectNumPlayerOfflineDialog", BuildSelectNumPlayer);
}

} // namespace Dominoes::Scenes
