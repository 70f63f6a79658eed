// Builders of the settings and promotion dialogs, in the kit's one look.
#include "Scenes/Templates/ShellDialogTemplates.h"

#include "Engine2D/Templates.h"
#include "Engine2D/Ui/Button.h"
#include "Engine2D/Ui/Image.h"
#include "Scenes/Templates/DialogKit.h"
#include "Scenes/Templates/DialogTemplates.h"
#include "UI/Dialog/PromotionAdsDialog.h"
#include "UI/Dialog/SettingDialogV3.h"

#include <string>

namespace Dominoes::Scenes {

using Engine2D::GameObject;
using Engine2D::Vector2;

namespace {

constexpr Vector2 SETTING_PANEL{440.0F, 420.0F};
constexpr Vector2 SWITCH_SIZE{112.0F, 112.0F};
constexpr float SWITCH_X = 100.0F;
constexpr float SWITCH_Y = 30.0F;
constexpr float SWITCH_LABEL_Y = -56.0F;
constexpr Vector2 SWITCH_LABEL{180.0F, 40.0F};
constexpr float VERSION_Y = -140.0F;
constexpr std::int32_t VERSION_FONT = 22;

constexpr Vector2 PROMOTION_PANEL{460.0F, 560.0F};
constexpr Vector2 PROMOTION_PICTURE{380.0F, 214.0F};
constexpr float PROMOTION_PICTURE_Y = 70.0F;
constexpr float PROMOTION_TEXT_Y = -105.0F;
constexpr Vector2 PROMOTION_TEXT{380.0F, 100.0F};
constexpr float PROMOTION_BUTTON_Y = -210.0F;

// A round picture button: the switch of one setting, showing its state.
Engine2D::Image& Switch(GameObject& panel, const char* name, float x, std::function<void()> press) {
    GameObject& object = DialogKit::Element(panel, name, {x, SWITCH_Y}, SWITCH_SIZE);
    auto* face = object.AddComponent<Engine2D::Image>();
    face->SetPreserveAspect(true);
    auto* button = object.AddComponent<Engine2D::Button>();
    button->SetTargetGraphic(face);
    button->AddOnClick(std::move(press));
    return *face;
}

GameObject* BuildSetting(Engine2D::SceneGraph& scene) {
    auto& dialog = DialogKit::Root<SettingDialogV3>(scene, "SettingDialogV3");
    DialogKit::Backdrop(dialog);
    GameObject& panel = DialogKit::Panel(dialog, SETTING_PANEL);
    dialog.textTitle = &DialogKit::Title(panel, std::string());
    const Engine2D::WeakRef<SettingDialogV3> self(&dialog);
    dialog.imgSound = &Switch(panel, "Sound", -SWITCH_X, [self] {
        if (auto* alive = self.Get()) {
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
    dialog.version = &DialogKit::Label(panel, std::string(), {0.0F, VERSION_Y},
                                       {SETTING_PANEL.x - 80.0F, 30.0F}, VERSION_FONT);
    DialogKit::CloseButton(dialog, panel);
    return dialog.GetGameObject();
}

GameObject* BuildPromotion(Engine2D::SceneGraph& scene) {
    auto& dialog = DialogKit::Root<PromotionAdsDialog>(scene, "PromotionAdsDialog");
    DialogKit::Backdrop(dialog);
    GameObject& panel = DialogKit::Panel(dialog, PROMOTION_PANEL);
    DialogKit::Title(panel, "promotion_title");
    DialogKit::Element(panel, "Picture", {0.0F, PROMOTION_PICTURE_Y}, PROMOTION_PICTURE)
        .AddComponent<Engine2D::Image>("Images/NewImage/Promotion/starhaven")
        ->SetRaycastTarget(false);
    DialogKit::Label(panel, "promotion_description", {0.0F, PROMOTION_TEXT_Y}, PROMOTION_TEXT);
    DialogKit::ActionButton(panel, "promotion_join", {0.0F, PROMOTION_BUTTON_Y},
                            DialogKit::Handler(dialog, &PromotionAdsDialog::OnClickPromotionAds));
    DialogKit::CloseButton(dialog, panel);
    return dialog.GetGameObject();
}

} // namespace

void ShellDialogTemplates::Register(Engine2D::Templates& templates) {
    DialogTemplates::Add(templates, "SettingDialogV3", BuildSetting);
    DialogTemplates::Add(templates, "PromotionAdsDialog", BuildPromotion);
}

} // namespace Dominoes::Scenes
