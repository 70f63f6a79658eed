// Builders of the settings, rating, rule and promotion dialogs, in the kit's one look.
#include "Scenes/Templates/ShellDialogTemplates.h"

#include "Data/Difficulty.h"
#include "Engine2D/Templates.h"
#include "Engine2D/Ui/Button.h"
#include "Engine2D/Ui/Image.h"
#include "Engine2D/Ui/InputField.h"
#include "Engine2D/Ui/RectTransform.h"
#include "Engine2D/Ui/Text.h"
#include "Scenes/Templates/DialogKit.h"
#include "Scenes/Templates/DialogTemplates.h"
#include "UI/Dialog/PromotionAdsDialog.h"
#include "UI/Dialog/RatingDialogV2.h"
#include "UI/Dialog/RuleDialog.h"
#include "UI/Dialog/SettingDialogV3.h"
#include "UI/DifficultyButton.h"
#include "UI/FacebookLoginButton.h"

#include <string>

namespace Dominoes::Scenes {

using Engine2D::GameObject;
using Engine2D::Vector2;

namespace {

// Builds the object trees of four dialogs and registers each builder under a name. A builder makes
// the root with its dialog component, adds a backdrop and a panel, and fills the panel through
// DialogKit. Labels made with an empty string have no text of their own yet, so their pointers go
// into the dialog's fields for its own code to fill. Presses travel back through
// DialogKit::Handler or through lambdas holding a weak reference to the dialog. Small components
// placed on the buttons themselves serve the Facebook and difficulty entries.
constexpr Vector2 SETTING_PANEL{440.0F, 580.0F};
constexpr Vector2 SWITCH_SIZE{112.0F, 112.0F};
constexpr float SWITCH_X = 100.0F;
constexpr float SWITCH_Y = 110.0F;
constexpr float SWITCH_LABEL_Y = 24.0F;
constexpr Vector2 SWITCH_LABEL{180.0F, 40.0F};
// The opponent's row: its name on the left, the switch that names the choice on the right.
constexpr float DIFFICULTY_Y = -55.0F;
constexpr float DIFFICULTY_LABEL_X = -95.0F;
constexpr float DIFFICULTY_BUTTON_X = 85.0F;
constexpr Vector2 DIFFICULTY_BUTTON{190.0F, 62.0F};
constexpr float FACEBOOK_Y = -140.0F;
constexpr Vector2 FACEBOOK_BUTTON{380.0F, 70.0F};
constexpr float VERSION_Y = -220.0F;
constexpr std::int32_t VERSION_FONT = 22;

constexpr Vector2 PROMOTION_PANEL{460.0F, 560.0F};
constexpr Vector2 PROMOTION_PICTURE{380.0F, 214.0F};
constexpr float PROMOTION_PICTURE_Y = 70.0F;
constexpr float PROMOTION_TEXT_Y = -105.0F;
constexpr Vector2 PROMOTION_TEXT{380.0F, 100.0F};
constexpr float PROMOTION_BUTTON_Y = -210.0F;

constexpr Vector2 RATING_PANEL{460.0F, 520.0F};
// The three rating pages share this size and PAGE_Y, so they lie exactly on top of each other.
constexpr Vector2 PAGE_SIZE{380.0F, 330.0F};
constexpr float PAGE_Y = 20.0F;
constexpr float PAGE_BUTTON_Y = -185.0F;
constexpr Vector2 STAR_SIZE{66.0F, 66.0F};
// Stars are 66 wide, so a step of 78 leaves 12 between neighbours. Five of them take 4 * 78 + 66 =
// 378, which just fits the page width of 380.
constexpr float STAR_SPACING = 78.0F;
constexpr float STARS_Y = -60.0F;
constexpr Vector2 FEEDBACK_BOX{380.0F, 250.0F};
// Taken off both sides of the box: the text area is 380 - 32 = 348 wide and 250 - 24 = 226 high.
constexpr Vector2 FEEDBACK_INSET{16.0F, 12.0F};
constexpr Vector2 THANKS_STAR{110.0F, 110.0F};
constexpr float THANKS_STAR_Y = 60.0F;
constexpr float THANKS_TEXT_Y = -60.0F;
constexpr std::int32_t FEEDBACK_FONT = 24;
constexpr std::int32_t FEEDBACK_LIMIT = 500;
constexpr Engine2D::Color FEEDBACK_BACK{1.0F, 1.0F, 1.0F, 0.92F};
constexpr Engine2D::Color HINT_INK{0.45F, 0.40F, 0.34F, 1.0F};

constexpr Vector2 RULE_PANEL{510.0F, 680.0F};
// The frame picture stretches with this tall panel, its rim with it: the title goes lower to stay clear.
constexpr float RULE_TITLE_DROP = 16.0F;
constexpr float RULE_MODE_Y = 226.0F;
constexpr Vector2 RULE_TEXT{420.0F, 440.0F};
constexpr float RULE_TEXT_Y = -12.0F;
constexpr std::int32_t RULE_FONT = 21;
constexpr float RULE_BUTTON_Y = -280.0F;

// Searches from the button's object downwards, so callers need not know where the kit puts the
// caption. They store the result unchecked and so rely on ActionButton having made a
// MultilingualText there.
MultilingualText* CaptionOf(Engine2D::Button& button) {
    return button.GetGameObject()->GetComponentInChildren<MultilingualText>();
}

// One page of a dialog with several: it fills the panel's middle, above the page's button.
GameObject& Page(GameObject& panel, const char* name) {
    return DialogKit::Element(panel, name, {0.0F, PAGE_Y}, PAGE_SIZE);
}

// A round picture button: the switch of one setting, showing its state.
Engine2D::Image& Switch(GameObject& panel, const char* name, float x, std::function<void()> press) {
    GameObject& object = DialogKit::Element(panel, name, {x, SWITCH_Y}, SWITCH_SIZE);
    // The face gets no picture here. The caller keeps the returned image in the dialog, which can
    // then set it to match the setting.
    auto* face = object.AddComponent<Engine2D::Image>();
    face->SetPreserveAspect(true);
    auto* button = object.AddComponent<Engine2D::Button>();
    button->SetTargetGraphic(face);
    button->AddOnClick(std::move(press));
    return *face;
}

// Its caption says what a press does: log in while logged out, log out while logged in.
void FacebookEntry(GameObject& panel) {
    // The press handler needs the FacebookLoginButton component, which can only be added once the
    // button's object exists. An empty action is passed for now and the real one is added at the
    // end.
    Engine2D::Button& button = DialogKit::ActionButton(
        panel, Dominoes::UI::FacebookLoginButton::LOGIN_KEY, {0.0F, FACEBOOK_Y}, [] {},
        DialogKit::ButtonStyle::Secondary);
    GameObject& object = *button.GetGameObject();
    object.SetName("Facebook");
    // ActionButton takes no size, so the kit's own size is replaced afterwards.
    Engine2D::RectTransform::Of(object).SetSizeDelta(FACEBOOK_BUTTON);
    auto& entry = *object.AddComponent<Dominoes::UI::FacebookLoginButton>();
    entry.caption = CaptionOf(button);
    button.AddOnClick(DialogKit::Handler(entry, &Dominoes::UI::FacebookLoginButton::OnFacebookClicked));
}

// Each press moves to the next opponent and stores it; the next table seats it.
void DifficultyEntry(GameObject& panel) {
    DialogKit::Label(panel, "difficulty_title", {DIFFICULTY_LABEL_X, DIFFICULTY_Y}, SWITCH_LABEL);
    // The first text key is just a starting caption, whatever difficulty is stored; nothing here
    // reads the setting. As with the Facebook entry, the real press handler follows once its
    // component exists.
    Engine2D::Button& button = DialogKit::ActionButton(
        panel, std::string(Dominoes::DifficultySetting::TEXT_KEYS[0]), {DIFFICULTY_BUTTON_X, DIFFICULTY_Y},
        [] {}, DialogKit::ButtonStyle::Secondary);
    GameObject& object = *button.GetGameObject();
    object.SetName("Difficulty");
    Engine2D::RectTransform::Of(object).SetSizeDelta(DIFFICULTY_BUTTON);
    auto& entry = *object.AddComponent<Dominoes::UI::DifficultyButton>();
    // The component gets the caption before the handler is connected, so a press finds the label
    // already in place.
    entry.label = CaptionOf(button);
    button.AddOnClick(DialogKit::Handler(entry, &Dominoes::UI::DifficultyButton::OnDifficultyClicked));
}

// Lays the panel out from the top down: switches at 110, their captions at 24, the opponent's row
// at -55, Facebook at -140 and the version at -220. Moving one row means checking its neighbours,
// as nothing spaces them automatically.
GameObject* BuildSetting(Engine2D::SceneGraph& scene) {
    auto& dialog = DialogKit::Root<SettingDialogV3>(scene, "SettingDialogV3");
    DialogKit::Backdrop(dialog);
    GameObject& panel = DialogKit::Panel(dialog, SETTING_PANEL);
    dialog.textTitle = &DialogKit::Title(panel, std::string());
    // The switch handlers outlive this function, so they hold a weak reference and look it up on
    // each press. If the dialog is gone by then, the press does nothing.
    const Engine2D::WeakRef<SettingDialogV3> self(&dialog);
    dialog.imgSound = &Switch(panel, "Sound", -SWITCH_X, [self] {
        if (auto* alive = self.Get()) {
            // The field is read at the moment of the press, not when the dialog is built. A value
            // of 1 passes false, any other value passes true, so repeated presses alternate as
            // long as the dialog updates the field.
            alive->OnSoundClicked(alive->sound != 1);
        }
    });
    dialog.imgMusic = &Switch(panel, "Music", SWITCH_X, [self] {
        if (auto* alive = self.Get()) {
            alive->OnMusicClicked(alive->music != 1);
        }
    });
    DialogKit::Label(panel, "dialog_setting_sound_key", {-SWITCH_X, SWITCH_LABEL_Y}, SWITCH_LABEL);
    DialogKit::Label(panel, "dialog_setting_music_key", {SWITCH_X, SWITCH_LABEL_Y}, SWITCH_LABEL);
    DifficultyEntry(panel);
    FacebookEntry(panel);
    // The width comes from the panel: 440 - 80 = 360, so it follows a change of SETTING_PANEL.
    dialog.version = &DialogKit::Label(panel, std::string(), {0.0F, VERSION_Y},
                                       {SETTING_PANEL.x - 80.0F, 30.0F}, VERSION_FONT);
    DialogKit::CloseButton(dialog, panel);
    return dialog.GetGameObject();
}

// The texts here all have fixed keys and the picture a fixed path, so no part is stored in the
// dialog; it only receives the press on the join button.
GameObject* BuildPromotion(Engine2D::SceneGraph& scene) {
    auto& dialog = DialogKit::Root<PromotionAdsDialog>(scene, "PromotionAdsDialog");
    DialogKit::Backdrop(dialog);
    GameObject& panel = DialogKit::Panel(dialog, PROMOTION_PANEL);
    DialogKit::Title(panel, "promotion_title");
    // The picture is only decoration, so it is taken out of pointer hits.
    DialogKit::Element(panel, "Picture", {0.0F, PROMOTION_PICTURE_Y}, PROMOTION_PICTURE)
        .AddComponent<Engine2D::Image>("Images/NewImage/Promotion/starhaven")
        ->SetRaycastTarget(false);
    DialogKit::Label(panel, "promotion_description", {0.0F, PROMOTION_TEXT_Y}, PROMOTION_TEXT);
    DialogKit::ActionButton(panel, "promotion_join", {0.0F, PROMOTION_BUTTON_Y},
                            DialogKit::Handler(dialog, &PromotionAdsDialog::OnClickPromotionAds));
    DialogKit::CloseButton(dialog, panel);
    return dialog.GetGameObject();
}

// Makes one pressable image per star and stores it under the same index its handler reports, so a
// press and the picture to change always refer to the same star.
void BuildStars(RatingDialogV2& dialog, GameObject& page) {
    const Engine2D::WeakRef<RatingDialogV2> self(&dialog);
    for (std::size_t i = 0; i < RatingDialogV2::STAR_COUNT; ++i) {
        // Subtracting 2 centres a row of five: index 0 lands at -156, index 2 at 0 and index 4 at
        // 156. Another STAR_COUNT would need another offset.
        const float x = (static_cast<float>(i) - 2.0F) * STAR_SPACING;
        GameObject& star = DialogKit::Element(page, "Star", {x, STARS_Y}, STAR_SIZE);
        auto* face = star.AddComponent<Engine2D::Image>(RatingDialogV2::STAR_UNLIT);
        face->SetPreserveAspect(true);
        auto* button = star.AddComponent<Engine2D::Button>();
        button->SetTargetGraphic(face);
        // The index is captured by value, so each handler keeps its own number after the loop
        // moves on. It counts from zero: the leftmost star reports 0.
        button->AddOnClick([self, i] {
            if (auto* alive = self.Get()) {
                alive->OnClickRateStar(static_cast<std::int32_t>(i));
            }
        });
        // Despite its name the array holds the star's Image, not its Button, which lets the dialog
        // swap the lit and unlit pictures.
        dialog.rateStarButton[i] = face;
    }
}

// The box is an image with an InputField on it and two labels of equal size inside, one for the
// typed text and one for the hint. The caller keeps the returned field to read the feedback from.
Engine2D::InputField& BuildFeedbackBox(GameObject& page) {
    GameObject& box = DialogKit::Element(page, "Feedback", {}, FEEDBACK_BOX);
    auto* back = box.AddComponent<Engine2D::Image>();
    back->SetColor(FEEDBACK_BACK);
    auto* field = box.AddComponent<Engine2D::InputField>();
    field->SetTargetGraphic(back);
    field->SetCharacterLimit(FEEDBACK_LIMIT);
    // The first pass makes the typed text, the second the hint. Both share font, wrapping and
    // alignment so that the typed text starts exactly where the hint stood.
    for (const bool hint : {false, true}) {
        GameObject& label =
            DialogKit::Element(box, hint ? "Hint" : "Text", {}, FEEDBACK_BOX - FEEDBACK_INSET * 2.0F);
        auto* text = label.AddComponent<Engine2D::Text>();
        text->SetFontSize(FEEDBACK_FONT);
        text->SetColor(hint ? HINT_INK : DialogKit::INK);
        text->SetAlignment(Engine2D::TextAnchor::UpperLeft);
        text->SetWrap(true);
        // Keeps the labels out of pointer hits, leaving the box behind them to receive the press.
        text->SetRaycastTarget(false);
        if (hint) {
            label.AddComponent<MultilingualText>(std::string(), "feedback_hint");
            // The field takes the hint as a whole object but the typed text as a Text component.
            field->SetPlaceholder(&label);
        } else {
            field->SetTextComponent(text);
        }
    }
    return *field;
}

// Builds three pages, for rating, feedback and thanks, and one button for each, all in the same
// two places. Nothing here hides any of them: the dialog gets pointers to the pages and buttons
// and decides which pair is seen.
GameObject* BuildRating(Engine2D::SceneGraph& scene) {
    auto& dialog = DialogKit::Root<RatingDialogV2>(scene, "RatingDialogV2");
    DialogKit::Backdrop(dialog);
    GameObject& panel = DialogKit::Panel(dialog, RATING_PANEL);
    dialog.titlelayer = &DialogKit::Title(panel, std::string());

    GameObject& rate = Page(panel, "RateContent");
    dialog.rateQuestionText = &DialogKit::Label(rate, std::string(), {0.0F, 110.0F}, {PAGE_SIZE.x, 50.0F});
    dialog.rateDescriptionText = &DialogKit::Label(rate, std::string(), {0.0F, 45.0F}, {PAGE_SIZE.x, 70.0F});
    BuildStars(dialog, rate);
    dialog.rateContent = &rate;

    GameObject& feedback = Page(panel, "FeedbackContent");
    dialog.inputText = &BuildFeedbackBox(feedback);
    dialog.feedbackContent = &feedback;

    GameObject& done = Page(panel, "DoneContent");
    DialogKit::Element(done, "Star", {0.0F, THANKS_STAR_Y}, THANKS_STAR)
        .AddComponent<Engine2D::Image>(RatingDialogV2::STAR_LIT)
        ->SetRaycastTarget(false);
    dialog.thankDescriptionText =
        &DialogKit::Label(done, std::string(), {0.0F, THANKS_TEXT_Y}, {PAGE_SIZE.x, 100.0F});
    dialog.doneContent = &done;

    // The last two parameters are references to pointers, so each call writes the button's object
    // and caption straight into the dialog's fields. The object is kept for showing and hiding,
    // the caption for changing the text.
    const auto addButton = [&](const char* key, void (RatingDialogV2::*handler)(), GameObject*& object,
                               MultilingualText*& caption) {
        Engine2D::Button& button =
            DialogKit::ActionButton(panel, key, {0.0F, PAGE_BUTTON_Y}, DialogKit::Handler(dialog, handler));
        object = button.GetGameObject();
        caption = CaptionOf(button);
    };
    addButton("rate", &RatingDialogV2::OnRateButtonPressed, dialog.rateButton, dialog.rateButtonText);
    addButton("send", &RatingDialogV2::OnSendButtonPressed, dialog.sendButton, dialog.sendButtonText);
    addButton("done", &RatingDialogV2::OnDoneButtonPressed, dialog.doneButton, dialog.doneButtonText);
    DialogKit::CloseButton(dialog, panel);
    return dialog.GetGameObject();
}

// Unlike the other three builders, this one adds no close button; the "got it" button is the one
// it gives the player.
GameObject* BuildRule(Engine2D::SceneGraph& scene) {
    auto& dialog = DialogKit::Root<RuleDialog>(scene, "RuleDialog");
    DialogKit::Backdrop(dialog);
    GameObject& panel = DialogKit::Panel(dialog, RULE_PANEL);
    dialog.textTitle = &DialogKit::Title(panel, std::string());
    auto& title = Engine2D::RectTransform::Of(*dialog.textTitle->GetGameObject());
    // The shift is relative to where the kit put the title, so a change of the kit's title
    // position carries over.
    title.SetAnchoredPosition(title.anchoredPosition() - Vector2{0.0F, RULE_TITLE_DROP});
    dialog.textMode = &DialogKit::Label(panel, std::string(), {0.0F, RULE_MODE_Y}, {RULE_TEXT.x, 50.0F},
                                        DialogKit::BUTTON_FONT, DialogKit::TITLE_INK);
    dialog.textRule = &DialogKit::Label(panel, std::string(), {0.0F, RULE_TEXT_Y}, RULE_TEXT, RULE_FONT);
    // Rules are long, so they wrap and start at the top left of their 420 by 440 area. The Text
    // sits on the same object as the MultilingualText; without one, the label keeps the kit's
    // alignment.
    if (auto* text = dialog.textRule->GetComponent<Engine2D::Text>()) {
        text->SetAlignment(Engine2D::TextAnchor::UpperLeft);
        text->SetWrap(true);
    }
    Engine2D::Button& gotIt =
        DialogKit::ActionButton(panel, "dialog_rule_gotit", {0.0F, RULE_BUTTON_Y},
                                DialogKit::Handler(dialog, &RuleDialog::OnGotItClicked));
    dialog.textGotIt = CaptionOf(gotIt);
    return dialog.GetGameObject();
}

} // namespace

// Hands over the builder functions without running them. Each name repeats the one its builder
// gives to DialogKit::Root, so change both together.
void ShellDialogTemplates::Register(Engine2D::Templates& templates) {
    DialogTemplates::Add(templates, "SettingDialogV3", BuildSetting);
    DialogTemplates::Add(templates, "PromotionAdsDialog", BuildPromotion);
    DialogTemplates::Add(templates, "RatingDialogV2", BuildRating);
    DialogTemplates::Add(templates, "RuleDialog", BuildRule);
}

} // namespace Dominoes::Scenes
