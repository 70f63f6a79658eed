// The shared pieces of the shell's scenes.
#include "Scenes/ShellSceneParts.h"

#include "Data/GameConfigs.h"
#include "Engine2D/Camera.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/SpriteRenderer.h"
#include "Engine2D/Ui/Button.h"
#include "Engine2D/Ui/Canvas.h"
#include "Engine2D/Ui/Image.h"
#include "Engine2D/Ui/RectTransform.h"
#include "Engine2D/Ui/Text.h"
#include "Scenes/CanvasParts.h"
#include "UI/MultilingualText.h"
#include "UI/SoundManager.h"
#include "UI/Widgets/FullscreenSprite.h"

namespace Dominoes::Scenes::ShellSceneParts {

using namespace Engine2D;

namespace {

// Building blocks for the shell's scenes: each function creates one object in the scene it is
// given and adds its components. A scene's builder passes the canvas from AddCanvas as the parent
// of its buttons, and a button as the parent of its label.
constexpr Color Night{0.04F, 0.18F, 0.10F, 1.0F};

} // namespace

Camera& AddCamera(SceneGraph& scene) {
    GameObject* object = scene.CreateObject("Main Camera");
    object->SetTag(Camera::MainCameraTag);
    object->GetTransform().SetLocalPosition({0.0F, 0.0F, -10.0F});
    auto* camera = object->AddComponent<Camera>();
    camera->SetOrthographicSize(CAMERA_SIZE);
    camera->SetBackgroundColor(Night);
    return *camera;
}

void AddBackground(SceneGraph& scene, const char* picture) {
    GameObject* backdrop = scene.CreateObject("Background");
    // The negated maximum puts the picture at the far end of the sorting range, so sprites with a
    // higher order draw over it.
    backdrop->AddComponent<SpriteRenderer>(picture)->SetSortingOrder(-GameConfigs::MAX_SORTING_ORDER);
    backdrop->AddComponent<FullscreenSprite>();
}

void AddSoundManager(SceneGraph& scene) {
    auto* sound = scene.CreateObject("SoundManager")->AddComponent<SoundManager>();
    // When an earlier manager already holds `instance`, the new component differs from it and
    // loads no clips.
    if (SoundManager::instance == sound) {
        sound->LoadDefaultClips();
    }
}

GameObject& AddCanvas(SceneGraph& scene) {
    GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    return *canvas;
}

GameObject& AddPictureButton(GameObject& parent, const char* name, const char* picture, Vector2 position,
                             Vector2 size, Vector2 anchor, std::function<void()> click) {
    GameObject* object = CanvasParts::AddElement(parent.Graph(), name, parent, position, size, anchor);
    auto* face = object->AddComponent<Image>(picture);
    auto* button = object->AddComponent<Button>();
    button->SetTargetGraphic(face);
    // The handler lives on in the button after this call, so whatever it captures must still be
    // valid at each click.
    button->AddOnClick(std::move(click));
    return *object;
}

Text& AddLabel(GameObject& parent, std::int32_t fontSize, Vector2 inset) {
    GameObject* object = parent.Graph().CreateObject("Label", &parent.GetTransform());
    auto& rect = RectTransform::Of(*object);
    // With the anchors on opposite corners the label's size is the parent's plus the size delta,
    // hence the negated inset. The inset is the total taken off each axis, not a margin per side:
    // {20, 10} on a 220 x 80 button leaves 200 x 70.
    rect.SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
    rect.SetSizeDelta(inset * -1.0F);
    rect.SetAnchoredPosition({});
    auto* text = object->AddComponent<Text>();
    text->SetFontSize(fontSize);
    text->SetColor(Color::White());
    // The label covers its parent, so as a raycast target it would come between the pointer and a
    // button's face.
    text->SetRaycastTarget(false);
    return *text;
}

MultilingualText& AddTranslatedLabel(GameObject& parent, std::int32_t fontSize, Vector2 inset) {
    // The translator sits on the same object as the Text it fills; no key is set here, so the
    // caller has to supply one.
    return *AddLabel(parent, fontSize, inset).GetGameObject()->AddComponent<MultilingualText>();
}

} // namespace Dominoes::Scenes::ShellSceneParts
