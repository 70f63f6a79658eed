// The launcher's objects: camera, backdrop, sound, the logo with the game's name, and its controller.
#include "Scenes/LauncherScene.h"

#include "Engine2D/SceneGraph.h"
#include "Engine2D/SceneManager.h"
#include "Engine2D/Ui/Image.h"
#include "Engine2D/Ui/Text.h"
#include "Scenes/CanvasParts.h"
#include "Scenes/ShellSceneParts.h"
#include "UI/LaucherSceneController.h"
#include "UI/MultilingualText.h"

namespace Dominoes::Scenes {

using namespace Engine2D;

namespace {

// Assembles the launch screen from the shared shell parts, then adds the logo, a translated hint
// line and the controller. The name is a child of the logo, so whatever moves or scales the logo
// carries the name along. The controller is created last and receives the logo it works on.
constexpr Vector2 LOGO_SIZE{320.0F, 320.0F};
constexpr float LOGO_Y = 90.0F;
constexpr const char* GAME_NAME = "Dominoes";
constexpr std::int32_t NAME_FONT = 64;
constexpr Vector2 NAME_SIZE{480.0F, 90.0F};
// Measured from the logo's centre: the logo ends 160 below it and the name's box starts at 215 -
// 45 = 170, a gap of 10.
constexpr float NAME_Y = -215.0F;
constexpr float HINT_Y = 70.0F;
constexpr std::int32_t HINT_FONT = 24;
constexpr const char* HINT_KEY = "dialog_loading_key";

GameObject& BuildLogo(SceneGraph& scene, GameObject& canvas) {
    GameObject* logo = CanvasParts::AddElement(scene, "Logo", canvas, {0.0F, LOGO_Y}, LOGO_SIZE);
    logo->AddComponent<Image>("Images/NewImage/Logo/logo")->SetRaycastTarget(false);
    CanvasParts::AddText(scene, *logo, "Name", {0.0F, NAME_Y}, NAME_SIZE, NAME_FONT, CanvasParts::Gold)
        ->SetText(GAME_NAME);
    return *logo;
}

} // namespace

void LauncherScene::Build(SceneGraph& scene) {
    ShellSceneParts::AddCamera(scene);
    ShellSceneParts::AddBackground(scene);
    ShellSceneParts::AddSoundManager(scene);
    GameObject& canvas = ShellSceneParts::AddCanvas(scene);
    GameObject& logo = BuildLogo(scene, canvas);
    // Anchored to the bottom edge, so the hint stays 70 above it at any canvas height.
    auto* hint = CanvasParts::AddText(scene, canvas, "Hint", {0.0F, HINT_Y}, {400.0F, 40.0F}, HINT_FONT,
                                      CanvasParts::Cream, {0.5F, 0.0F});
    hint->GetGameObject()->AddComponent<MultilingualText>()->setKey(HINT_KEY);
    auto* launcher = scene.CreateObject("LaucherSceneController")->AddComponent<LaucherSceneController>();
    launcher->logo = &logo;
}

} // namespace Dominoes::Scenes
