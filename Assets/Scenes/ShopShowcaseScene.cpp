// The shop showcase: felt, chip counter and shop button on a canvas named "Canvas".
#include "Scenes/ShopShowcaseScene.h"

#include "Data/Prefs.h"
#include "Engine2D/Camera.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/SceneManager.h"
#include "Engine2D/SpriteRenderer.h"
#include "Engine2D/Ui/Canvas.h"
#include "Engine2D/Ui/Text.h"
#include "Monetisation/IAPManager.h"
#include "Scenes/CanvasParts.h"
#include "UI/ButtonLog.h"
#include "UI/Dialog/ShopDialogV2.h"
#include "UI/MultilingualText.h"

#include <string>

namespace Dominoes::Scenes {

namespace {

using Engine2D::Vector2;

// Shows the saved chip count over a felt backdrop, with a button that opens the shop. Register
// hands Build to the scene manager; Build creates the objects and puts the component on the
// canvas, with `chipText` pointing at the counter. Start then fills the counter and sets up
// purchasing if needed. A click passes the component to the shop dialog, and SetChip rewrites the
// counter.
constexpr Vector2 COUNTER_AT{0.0F, -80.0F};
constexpr Vector2 COUNTER_SIZE{300.0F, 60.0F};
constexpr Vector2 SHOP_AT{0.0F, 120.0F};
constexpr Vector2 SHOP_SIZE{220.0F, 80.0F};
// Anchors are fractions of the canvas with y up, so offsets from TOP are negative and those from
// BOTTOM positive to stay on screen.
constexpr Vector2 TOP{0.5F, 1.0F};
constexpr Vector2 BOTTOM{0.5F, 0.0F};
constexpr std::int32_t COUNTER_FONT = 40;
constexpr float CAMERA_SIZE = 4.8F;
// World units: the height equals the camera's view, 2 x 4.8 = 9.6, and the width suits a 9:16
// screen. The size is fixed, not fitted to the screen.
constexpr Vector2 FELT_SIZE{5.4F, 9.6F};

} // namespace

void ShopShowcase::Register(Engine2D::SceneManager& scenes) {
    scenes.RegisterScene(Name, Build);
}

void ShopShowcase::Build(Engine2D::SceneGraph& scene) {
    Engine2D::GameObject* eye = scene.CreateObject("Main Camera");
    eye->SetTag(Engine2D::Camera::MainCameraTag);
    eye->GetTransform().SetLocalPosition({0.0F, 0.0F, -10.0F});
    eye->AddComponent<Engine2D::Camera>()->SetOrthographicSize(CAMERA_SIZE);
    scene.CreateObject("Felt")
        ->AddComponent<Engine2D::SpriteRenderer>("Images/NewImage/Table/felt")
        ->SetSize(FELT_SIZE);

    Engine2D::GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Engine2D::Canvas>();
    // Created before the button, whose handler needs a reference to it.
    auto* showcase = canvas->AddComponent<ShopShowcase>();
    showcase->chipText = CanvasParts::AddText(scene, *canvas, "ChipText", COUNTER_AT, COUNTER_SIZE,
                                              COUNTER_FONT, CanvasParts::Gold, TOP);
    // The handler holds only a weak reference, so a click after the component is gone does
    // nothing.
    Engine2D::Text* label = CanvasParts::AddButton(scene, *canvas, "ShopButton", SHOP_AT, SHOP_SIZE, BOTTOM,
                                                   [self = Engine2D::WeakRef<ShopShowcase>(showcase)] {
                                                       if (auto* alive = self.Get()) {
                                                           alive->OnShopClicked();
                                                       }
                                                   });
    // AddButton returns the button's label, so the translation lands on the text's object and not
    // on the button's.
    label->GetGameObject()->AddComponent<MultilingualText>(std::string(), "dialog_shop_title_key");
}

void ShopShowcase::Start() {
    SetChip(Prefs::GetInt(Prefs::user_chip));
    // Purchasing may already be running from an earlier scene, and is then left alone. With no
    // manager instance the scene still works, just without starting it.
    if (!IAPManager::IsInitialized()) {
        if (IAPManager* purchases = IAPManager::Instance()) {
            purchases->InitializePurchasing();
        }
    }
}

void ShopShowcase::SetChip(std::int32_t chip) {
    if (chipText != nullptr) {
        chipText->SetText(std::to_string(chip));
    }
}

void ShopShowcase::OnShopClicked() {
    BUTTON_CLICK();
    ShopDialogV2::Open(this);
}

} // namespace Dominoes::Scenes
