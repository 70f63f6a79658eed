// The table's dialog stand-ins and the pause curtain.
#include "Scenes/TableDialogStandIns.h"

#include "Engine/Controller/GameController.h"
#include "Engine2D/Engine.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/Ui/Image.h"
#include "Engine2D/Ui/RectTransform.h"
#include "Engine2D/Ui/Text.h"
#include "Scenes/CanvasParts.h"
#include "UI/MultilingualText.h"

namespace Dominoes::Scenes {

using namespace Engine2D;
using CanvasParts::Cream;

namespace {

constexpr Color Dim{0.0F, 0.0F, 0.0F, 0.6F};

void SetTimeScale(float scale) {
    if (Engine::HasCurrent()) {
        Engine::Current().GetTime().SetTimeScale(scale);
    }
}

} // namespace

TableDialogStandIns& TableDialogStandIns::Build(SceneGraph& scene, GameObject& canvas, GameController& game) {
    auto& standIns = *game.GetGameObject()->AddComponent<TableDialogStandIns>();
    // Last on the canvas, so it lies over the buttons and takes every touch while the match is held.
    GameObject* curtain = scene.CreateObject("PauseCurtain", &canvas.GetTransform());
    auto& rect = RectTransform::Of(*curtain);
    rect.SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
    rect.SetSizeDelta({});
    curtain->AddComponent<Image>()->SetColor(Dim);
    auto* title = CanvasParts::AddText(scene, *curtain, "Title", {0.0F, 60.0F}, {400.0F, 70.0F}, 48, Cream);
    title->GetGameObject()->AddComponent<MultilingualText>()->setKey("dialog_pause_button_pause_key");
    CanvasParts::AddButton(scene, *curtain, "ResumeButton", {0.0F, -40.0F}, {200.0F, 64.0F}, {0.5F, 0.5F},
                           [&standIns] { standIns.Resume(); })
        ->GetGameObject()
        ->AddComponent<MultilingualText>()
        ->setKey("dialog_pause_button_resume_key");
    curtain->SetActive(false);
    standIns._curtain = curtain;
    game.SetDialogs(&standIns);
    return standIns;
}

void TableDialogStandIns::ShowPauseDialog(GameController& /*game*/) {
    SetTimeScale(0.0F);
    _curtain->SetActive(true);
}

void TableDialogStandIns::Resume() {
    _curtain->SetActive(false);
    SetTimeScale(1.0F);
}

bool TableDialogStandIns::IsPaused() const {
    return _curtain != nullptr && _curtain->ActiveSelf();
}

void TableDialogStandIns::OnDestroy() {
    // Leaving the table while held must not leave the next scene frozen.
    if (IsPaused()) {
        SetTimeScale(1.0F);
    }
}

} // namespace Dominoes::Scenes
