// The menu's objects and the handlers each button calls.
#include "Scenes/MenuScene.h"

#include "Data/Configs.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/SceneManager.h"
#include "Engine2D/SpriteRenderer.h"
#include "Engine2D/Ui/Canvas.h"
#include "Engine2D/Ui/Image.h"
#include "Engine2D/Ui/Text.h"
#include "Scenes/CanvasParts.h"
#include "Scenes/ShellSceneParts.h"
#include "Scenes/Templates/DialogKit.h"
#include "UI/AppOpenAdOnReturn.h"
#include "UI/MenuSceneController.h"
#include "UI/MultilingualText.h"

#include <string>

namespace Dominoes::Scenes {

using namespace Engine2D;
using ShellSceneParts::AddPictureButton;

namespace {

// Lays out the menu and connects it to one MenuSceneController. Build creates the controller
// before the widgets, because the helpers bind each click to one of its methods and store in it
// the objects it must change later: the chip text, the mode buttons and the tile. The top bar
// hangs from the upper corners, while the mode buttons and the quick game are placed from the
// centre. The tile is a world sprite, outside the canvas.
constexpr Vector2 TOP_LEFT{0.0F, 1.0F};
constexpr Vector2 TOP_RIGHT{1.0F, 1.0F};
constexpr Vector2 CENTRE{0.5F, 0.5F};
constexpr Vector2 CHIP_BAR_SIZE{250.0F, 66.0F};
// Counted from the top left corner to the bar's centre, so a bar 250 wide runs from 20 to 270.
constexpr Vector2 CHIP_BAR_POSITION{145.0F, -52.0F};
// The amount sits right of the bar's chip picture.
constexpr Vector2 CHIP_TEXT_INSET{125.0F, 14.0F};
constexpr float CHIP_TEXT_SHIFT = 0.0F;
constexpr Vector2 ROUND_BUTTON{76.0F, 76.0F};
constexpr Vector2 SETTINGS_POSITION{-52.0F, -52.0F};
// The shop's centre is 88 left of the settings button's, which leaves 12 between two buttons of
// 76.
constexpr Vector2 SHOP_POSITION{-140.0F, -52.0F};
constexpr const char* MENU_GAME_NAME = "Dominoes";
constexpr std::int32_t MENU_NAME_FONT = 72;
constexpr Vector2 MENU_NAME_SIZE{500.0F, 100.0F};
constexpr float MENU_NAME_Y = 330.0F;
constexpr const char* TILE_PICTURE = "Images/Dominoes/Domino/bones_sprite_0";
constexpr Vector3 TILE_POSITION{0.0F, 1.25F, 0.0F};
constexpr float TILE_TILT = -18.0F;
constexpr Vector2 MODE_BUTTON{360.0F, 100.0F};
// Rows of 100 with 18 between them: the centres fall at -50, -168 and -286, and the last row ends
// at -336, above the quick game's top edge at -362.
constexpr float MODE_GAP = 118.0F;
constexpr float FIRST_MODE_Y = -50.0F;
constexpr std::int32_t MODE_FONT = 36;
constexpr Vector2 MODE_LABEL_INSET{40.0F, 10.0F};
constexpr Vector2 LOCK_SIZE{48.0F, 48.0F};
// From the button's centre: the padlock covers -159 to -111, inside the left edge at -180.
constexpr float LOCK_X = -135.0F;
constexpr float QUICK_GAME_Y = -400.0F;
constexpr Vector2 QUICK_GAME_BUTTON{250.0F, 76.0F};
constexpr std::int32_t QUICK_GAME_FONT = 28;
constexpr const char* MODE_PICTURE = "Images/NewImage/Menu/btn_mode";
constexpr const char* LOCKED_PICTURE = "Images/NewImage/Menu/btn_mode_locked";

using Handler = void (MenuSceneController::*)();

using ModeButton = MenuSceneController::ModeButton;

// Makes one look of a mode button and returns its object with its label. The flag changes only the
// picture and the padlock; what a press does comes from the handler, so the two must be chosen to
// match. The label gets no key here, which leaves its words to the holder of the returned pair.
ModeButton AddModeButton(MenuSceneController& menu, GameObject& canvas, const char* name, float y,
                         Handler handler, bool locked) {
    GameObject& object = AddPictureButton(canvas, name, locked ? LOCKED_PICTURE : MODE_PICTURE, {0.0F, y},
                                          MODE_BUTTON, CENTRE, DialogKit::Handler(menu, handler));
    if (locked) {
        auto* lock = CanvasParts::AddElement(object.Graph(), "Lock", object, {LOCK_X, 0.0F}, LOCK_SIZE);
        // The padlock ignores raycasts, so a press on it still counts as a press on the button.
        lock->AddComponent<Image>("Images/NewImage/Menu/lock")->SetRaycastTarget(false);
    }
    return {&object, &ShellSceneParts::AddTranslatedLabel(object, MODE_FONT, MODE_LABEL_INSET)};
}

void BuildTopBar(MenuSceneController& menu, GameObject& canvas) {
    GameObject& bar =
        AddPictureButton(canvas, "ChipBar", "Images/NewImage/Menu/chip_bar", CHIP_BAR_POSITION, CHIP_BAR_SIZE,
                         TOP_LEFT, DialogKit::Handler(menu, &MenuSceneController::OnChipBarClicked));
    Text& chips = ShellSceneParts::AddLabel(bar, DialogKit::BODY_FONT, CHIP_TEXT_INSET);
    chips.GetGameObject()->GetTransform().SetLocalPosition({CHIP_TEXT_SHIFT, 0.0F, 0.0F});
    chips.SetColor(DialogKit::COUNTER_INK);
    // The amount is left empty here; the controller writes it through this pointer.
    menu.chipText = &chips;
    AddPictureButton(canvas, "SettingButton", "Images/NewImage/Button/btn_setting", SETTINGS_POSITION,
                     ROUND_BUTTON, TOP_RIGHT,
                     DialogKit::Handler(menu, &MenuSceneController::OnSettingV3Clicked));
    AddPictureButton(canvas, "ShopButton", "Images/NewImage/Button/btn_shop", SHOP_POSITION, ROUND_BUTTON,
                     TOP_RIGHT, DialogKit::Handler(menu, &MenuSceneController::OnShopClicked));
}

// Block and All Fives each get two buttons at the same height, one over the other, and both are
// left active here. The controller keeps both so that it can show the one that fits, and a new
// mode that can be locked needs the same pair.
void BuildModeButtons(MenuSceneController& menu, GameObject& canvas) {
    float y = FIRST_MODE_Y;
    menu.drawGame =
        AddModeButton(menu, canvas, "DrawGame", y, &MenuSceneController::onDrawGameClicked, false);
    y -= MODE_GAP;
    menu.blockGameUnLock =
        AddModeButton(menu, canvas, "BlockGame", y, &MenuSceneController::onBlockGameClicked, false);
    // Uses the same y as the unlocked button above; the step down comes only after both are made.
    menu.blockGameLock =
        AddModeButton(menu, canvas, "BlockGameLock", y, &MenuSceneController::onBlockLockClicked, true);
    y -= MODE_GAP;
    menu.allFivesUnLock =
        AddModeButton(menu, canvas, "AllFivesGame", y, &MenuSceneController::onAllFivesClicked, false);
    menu.allFivesLock =
        AddModeButton(menu, canvas, "AllFivesGameLock", y, &MenuSceneController::onAllFivesLockClicked, true);
}

void BuildDecorativeTile(SceneGraph& scene, MenuSceneController& menu) {
    GameObject* tile = scene.CreateObject("DominoAnimation");
    tile->AddComponent<SpriteRenderer>(TILE_PICTURE);
    tile->GetTransform().SetLocalPosition(TILE_POSITION);
    tile->GetTransform().SetLocalEulerAngles({0.0F, 0.0F, TILE_TILT});
    // Handed over so the controller can move the tile; nothing here animates it.
    menu.dominoAnimation = tile;
}

} // namespace

void MenuScene::Build(SceneGraph& scene) {
    ShellSceneParts::AddCamera(scene);
    ShellSceneParts::AddBackground(scene);
    ShellSceneParts::AddSoundManager(scene);
    GameObject& canvas = ShellSceneParts::AddCanvas(scene);
    auto* menu = scene.CreateObject("MenuSceneController")->AddComponent<MenuSceneController>();
    menu->GetGameObject()->AddComponent<Dominoes::UI::AppOpenAdOnReturn>();
    // AddCanvas returns the object, while the controller needs the Canvas component on it.
    menu->canvas = canvas.GetComponent<Canvas>();
    BuildDecorativeTile(scene, *menu);
    CanvasParts::AddText(scene, canvas, "GameName", {0.0F, MENU_NAME_Y}, MENU_NAME_SIZE, MENU_NAME_FONT,
                         CanvasParts::Gold)
        ->SetText(MENU_GAME_NAME);
    BuildTopBar(*menu, canvas);
    BuildModeButtons(*menu, canvas);
    auto& quick = AddPictureButton(
        canvas, "QuickGame", "Images/NewImage/Button/btn_orange", {0.0F, QUICK_GAME_Y}, QUICK_GAME_BUTTON,
        CENTRE, DialogKit::Handler(*menu, &MenuSceneController::ShowDialogSelectMatchInfoOffline));
    // This label's words do not depend on any state, so its key is set at once, unlike the mode
    // labels that go to the controller.
    ShellSceneParts::AddTranslatedLabel(quick, QUICK_GAME_FONT, MODE_LABEL_INSET).setKey("menu_quick_game");
}

} // namespace Dominoes::Scenes
