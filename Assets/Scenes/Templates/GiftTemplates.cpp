// Templates of the chip gifts: the get-chips video offer, the welcome gift and the thank-you gift.
#include "Scenes/Templates/DialogKit.h"
#include "Scenes/Templates/EconomyParts.h"
#include "Scenes/Templates/EconomyTemplates.h"
#include "UI/Dialog/GetMoneyVideoDialog.h"
#include "UI/Dialog/ThankYouDialog.h"
#include "UI/Dialog/WelcomGiftDialogV2.h"

#include <string>

namespace Dominoes::Scenes {

using Engine2D::GameObject;
using Engine2D::Vector2;
using namespace EconomyParts;

namespace {

// Builds the three chip-gift dialogs as object trees and registers a builder for each. A builder
// creates the dialog's root, hangs backdrop, panel, texts and buttons under it, stores pointers to
// the parts in the dialog's own fields, and returns the root object. BuildHead makes the shared
// top for the get-chips and thank-you dialogs, while the welcome gift builds its own, with a
// picture in place of the chip counter. Positions are offsets in the panel with y growing upwards,
// so the button row at -160 lies near the foot of the 480-high panel.
constexpr Vector2 GIFT_PANEL{480.0F, 480.0F};
constexpr Vector2 BODY_TEXT{400.0F, 80.0F};
constexpr float GIFT_COUNTER_Y = 125.0F;
constexpr float BODY_Y = 35.0F;
constexpr Vector2 GIFT_PICTURE{130.0F, 130.0F};
constexpr float BUTTON_ROW_Y = -160.0F;
constexpr float BUTTON_X = 110.0F;
constexpr std::int32_t GIFT_AMOUNT_FONT = 40;

// "+N" beside a chip: what a button pays, drawn above it.
void Reward(GameObject& panel, Vector2 at, std::int32_t chips) {
    // Chip and number sit 40 either side of `at`: for {0, -45} the chip is centred at x = -40 and
    // the number at x = 40, both at y = -45.
    Picture(panel, "RewardChip", CHIP, at + Vector2{-40.0F, 0.0F}, {ICON, ICON});
    Number(panel, "Reward", at + Vector2{40.0F, 0.0F}, {130.0F, 50.0F}, GIFT_AMOUNT_FONT,
           DialogKit::TITLE_INK)
        .SetText("+" + std::to_string(chips));
}

// The top of a video-gift panel: backdrop, frame, title, the chip counter and the line under it.
struct GiftHead {
    // Carries the built parts to the caller, because each dialog class keeps them under different
    // field names (`textTitle` and `chipbar` in one, `title` and `chipBar` in the other).
    GameObject* panel;
    MultilingualText* title;
    DialogKit::ChipCounter counter;
    MultilingualText* text;
};

GiftHead BuildHead(Dialog& dialog, const std::string& titleKey, const std::string& textKey) {
    DialogKit::Backdrop(dialog);
    GameObject& panel = DialogKit::Panel(dialog, GIFT_PANEL);
    // A braced list is evaluated left to right, so the title, the counter and the text are added
    // to the panel in that order; reordering the fields of GiftHead would reorder the children
    // too.
    return {&panel, &DialogKit::Title(panel, titleKey), DialogKit::Counter(panel, {0.0F, GIFT_COUNTER_Y}),
            &DialogKit::Label(panel, textKey, {0.0F, BODY_Y}, BODY_TEXT)};
}

GameObject* BuildGetMoney(Engine2D::SceneGraph& scene) {
    auto& dialog = DialogKit::Root<GetMoneyVideoDialog>(scene, "GetMoneyVideoDialog");
    const GiftHead head = BuildHead(dialog, "dialog_getchip_title", "watch_short_video");
    GameObject& panel = *head.panel;
    dialog.textTitle = head.title;
    dialog.chipbar = head.counter.icon;
    dialog.chipbarText = head.counter.value;
    dialog.textDescription = head.text;
    // The amount comes from the dialog's own constant, so the number shown changes along with it.
    Reward(panel, {0.0F, -45.0F}, GetMoneyVideoDialog::VIDEO_CHIPS);
    Engine2D::Button& watch = VideoButton(panel, "dialog_watch_video", {0.0F, BUTTON_ROW_Y},
                                          DialogKit::Handler(dialog, &GetMoneyVideoDialog::OnAdClicked));
    dialog.collectEffectPosition = watch.GetGameObject();
    DialogKit::CloseButton(dialog, panel);
    return dialog.GetGameObject();
}

GameObject* BuildWelcomeGift(Engine2D::SceneGraph& scene) {
    auto& dialog = DialogKit::Root<WelcomGiftDialogV2>(scene, "WelcomeGiftDialogV2");
    DialogKit::Backdrop(dialog);
    GameObject& panel = DialogKit::Panel(dialog, GIFT_PANEL);
    dialog.textTitle = &DialogKit::Title(panel, "dialog_welcom_title");
    Picture(panel, "Gift", GIFT, {0.0F, 95.0F}, GIFT_PICTURE);
    dialog.chipText =
        &Number(panel, "Chips", {0.0F, -10.0F}, {420.0F, 50.0F}, DialogKit::BODY_FONT, DialogKit::INK);
    Engine2D::Button& ok = DialogKit::ActionButton(
        panel, "dialog_welcom_ok", {-BUTTON_X, BUTTON_ROW_Y},
        DialogKit::Handler(dialog, &WelcomGiftDialogV2::OnOkClicked), DialogKit::ButtonStyle::Secondary);
    Engine2D::Button& watch = VideoButton(panel, "dialog_welcom_double", {BUTTON_X, BUTTON_ROW_Y},
                                          DialogKit::Handler(dialog, &WelcomGiftDialogV2::OnWatchAdsClicked));
    // The doubled amount stands 70 above the video button, at y = -90, with the chip at x = 80 and
    // the number at x = 140, evenly about the button's centre at 110. Reward is not used because
    // the dialog needs to keep the text.
    Picture(panel, "DoubleChip", CHIP, {BUTTON_X - 30.0F, BUTTON_ROW_Y + 70.0F}, {ICON, ICON});
    dialog.WatchAdsText = &Number(panel, "Double", {BUTTON_X + 30.0F, BUTTON_ROW_Y + 70.0F}, {100.0F, 50.0F},
                                  GIFT_AMOUNT_FONT, DialogKit::TITLE_INK);
    // The plain button comes first here and the video button second, the reverse of BuildThankYou,
    // so an index into this list does not mean the same in both dialogs.
    dialog.listCollectEffectPosition = {ok.GetGameObject(), watch.GetGameObject()};
    return dialog.GetGameObject();
}

GameObject* BuildThankYou(Engine2D::SceneGraph& scene) {
    auto& dialog = DialogKit::Root<ThankYouDialog>(scene, "ThankYouDialog");
    const GiftHead head = BuildHead(dialog, "dialog_thank_you_title", "dialog_thank_you_content");
    GameObject& panel = *head.panel;
    dialog.title = head.title;
    dialog.chipBar = head.counter.icon;
    dialog.chipBarText = head.counter.value;
    dialog.content = head.text;
    // Both rewards and both buttons hang under this one layer, so switching it off hides them
    // together and leaves the head in place. It matches the panel in size and centre, so panel
    // coordinates hold inside it.
    GameObject& claimLayer = DialogKit::Element(panel, "ClaimLayer", {}, GIFT_PANEL);
    Reward(claimLayer, {-BUTTON_X, -90.0F}, ThankYouDialog::CLAIM_CHIPS);
    Reward(claimLayer, {BUTTON_X, -90.0F}, ThankYouDialog::VIDEO_CHIPS);
    Engine2D::Button& claim = DialogKit::ActionButton(
        claimLayer, "dialog_thank_you_claim", {-BUTTON_X, BUTTON_ROW_Y},
        DialogKit::Handler(dialog, &ThankYouDialog::OnClaimClicked), DialogKit::ButtonStyle::Secondary);
    Engine2D::Button& watch = VideoButton(claimLayer, "dialog_watch_video", {BUTTON_X, BUTTON_ROW_Y},
                                          DialogKit::Handler(dialog, &ThankYouDialog::OnWatchAdsClicked));
    dialog.claimLayer = &claimLayer;
    dialog.claimButton = &claim;
    dialog.claimAdsButton = &watch;
    dialog.listCollectEffectPosition = {watch.GetGameObject(), claim.GetGameObject()};
    return dialog.GetGameObject();
}

} // namespace

// The names are lookup strings, not class names: "WelcomeGiftDialogV2" is built by a class spelled
// WelcomGiftDialogV2. The builders are passed as functions and none is called here.
void EconomyTemplates::RegisterGifts(Engine2D::Templates& templates) {
    AddTemplate(templates, "GetMoneyVideoDialog", BuildGetMoney);
    AddTemplate(templates, "WelcomeGiftDialogV2", BuildWelcomeGift);
    AddTemplate(templates, "ThankYouDialog", BuildThankYou);
}

} // namespace Dominoes::Scenes
