// The loading scene's objects: camera, backdrop, sound, a waiting line and its controller.
#include "Scenes/LoadingScene.h"

#include "Data/Configs.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/SceneManager.h"
#include "Engine2D/Ui/Text.h"
#include "Scenes/CanvasParts.h"
#include "Scenes/ShellSceneParts.h"
#include "UI/LoadingSceneController.h"
#include "UI/MultilingualText.h"

#include <string>

namespace Dominoes::Scenes {

namespace {

// Puts up the shared shell parts and one translated waiting line in the middle of the canvas, then
// adds the controller that runs the scene.
constexpr const char* WAIT_KEY = "dialog_loading_key";
constexpr std::int32_t WAIT_FONT = 32;

} // namespace

void LoadingScene::Build(Engine2D::SceneGraph& scene) {
    ShellSceneParts::AddCamera(scene);
    ShellSceneParts::AddBackground(scene);
    ShellSceneParts::AddSoundManager(scene);
    Engine2D::GameObject& canvas = ShellSceneParts::AddCanvas(scene);
    auto* wait =
        CanvasParts::AddText(scene, canvas, "Wait", {}, {440.0F, 60.0F}, WAIT_FONT, CanvasParts::Cream);
    // AddText leaves the label empty; the words come from this key, so the line follows the chosen
    // language instead of being fixed here.
    wait->GetGameObject()->AddComponent<MultilingualText>()->setKey(WAIT_KEY);
    scene.CreateObject("LoadingSceneController")->AddComponent<LoadingSceneController>();
}

} // namespace Dominoes::Scenes
