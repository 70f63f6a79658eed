// A panel with every part of the kit, shown on the demo table's canvas as a dialog would be.
#include "Scenes/Templates/DialogShowcaseScene.h"

#include "Engine2D/SceneManager.h"
#include "Engine2D/Ui/Canvas.h"
#include "Scenes/DemoScene.h"
#include "Scenes/Templates/DialogKit.h"

namespace Dominoes::Scenes {

namespace {

// Builds the demo scene and puts a sample dialog over its canvas, using the kit's parts with fixed
// texts. The demo scene has to come first, because the dialog is finally shown on a canvas
// searched for in the same graph.
constexpr Engine2D::Vector2 PANEL_SIZE{480.0F, 420.0F};
constexpr const char* SAMPLE_CHIPS = "12,500";

} // namespace

void DialogShowcaseScene::Build(Engine2D::SceneGraph& scene) {
    DemoScene::Build(scene);
    auto& dialog = DialogKit::Root<Dialog>(scene, "ShowcaseDialog");
    DialogKit::Backdrop(dialog);
    Engine2D::GameObject& panel = DialogKit::Panel(dialog, PANEL_SIZE);
    DialogKit::Title(panel, "dialog_new_game_title");
    // The key is set a second time to pass 500 along with it, which Label itself has no parameter
    // for.
    DialogKit::Label(panel, "dialog_new_game_question", {0.0F, 60.0F}, {400.0F, 100.0F})
        .setKey("dialog_new_game_question", 500);
    DialogKit::Counter(panel, {0.0F, -30.0F}).value->SetText(SAMPLE_CHIPS);
    // Both action buttons receive a copy of this handler, so either choice just closes the dialog.
    const auto close = DialogKit::Handler(dialog, &Dialog::OnCloseClicked);
    DialogKit::ActionButton(panel, "dialog_new_game_continue", {-110.0F, -140.0F}, close);
    DialogKit::ActionButton(panel, "dialog_new_game_new", {110.0F, -140.0F}, close,
                            DialogKit::ButtonStyle::Secondary);
    DialogKit::CloseButton(dialog, panel);
    // Without a canvas the dialog is still built but never shown.
    if (auto* canvas = scene.FindObjectOfType<Engine2D::Canvas>()) {
        dialog.Show(*canvas, 0);
    }
}

} // namespace Dominoes::Scenes
