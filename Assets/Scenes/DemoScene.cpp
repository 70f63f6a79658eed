// The demo scene's objects: a camera over the felt, three tiles, and a canvas with the widgets.
#include "Scenes/DemoScene.h"

#include "Engine2D/Camera.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/SceneManager.h"
#include "Engine2D/SpriteRenderer.h"
#include "Engine2D/Ui/Button.h"
#include "Engine2D/Ui/Canvas.h"
#include "Engine2D/Ui/CanvasGroup.h"
#include "Engine2D/Ui/Image.h"
#include "Engine2D/Ui/Text.h"
#include "Scenes/CanvasParts.h"
#include "UI/MultilingualText.h"
#include "UI/Widgets/NotificationBox.h"

#include <string>

namespace Dominoes::Scenes {

using namespace Engine2D;
using CanvasParts::Cream;
using CanvasParts::Gold;

namespace {

// Lays out a fixed picture in two spaces: sprites in world units under an orthographic camera,
// then widgets in canvas units. Build runs the table half and then the canvas half, and the small
// helpers create one object each and hand it back where more parts must go on it. The sample
// points in DemoScene.h depend on these positions, so moving a part here means checking its point
// there.
constexpr const char* TilePicture = "Images/Dominoes/Domino/bones_sprite_";
// Faces run 6-6, 6-5 .. 6-0, 5-5 .. 0-0; the back follows them.
constexpr int DoubleSix = 0;
// Faces 6-6 to 6-0 take 0 to 6, so 5-5 is 7, 5-4 is 8 and 5-3 is 9.
constexpr int FiveThree = 9;
constexpr int TileBack = 29;
constexpr Color BarTrack{0.08F, 0.12F, 0.10F, 0.85F};
constexpr const char* NoticeKey = "notify_user_turn";
// Long enough for any screenshot of the demo to catch it shown.
constexpr float NoticeSeconds = 600.0F;

// The index picks both the picture and the object's name, so the two face-down tiles share one
// name and cannot be told apart by it. Degrees turn the tile about z, in the picture plane.
void AddTile(SceneGraph& scene, int index, Vector2 position, float degrees) {
    GameObject* tile = scene.CreateObject("Tile " + std::to_string(index));
    tile->AddComponent<SpriteRenderer>(TilePicture + std::to_string(index))->SetSortingOrder(1);
    tile->GetTransform().SetLocalPosition({position.x, position.y, 0.0F});
    tile->GetTransform().SetLocalEulerAngles({0.0F, 0.0F, degrees});
}

void BuildTable(SceneGraph& scene) {
    GameObject* cameraObject = scene.CreateObject("Main Camera");
    cameraObject->SetTag(Camera::MainCameraTag);
    cameraObject->GetTransform().SetLocalPosition({0.0F, 0.0F, -10.0F});
    auto* camera = cameraObject->AddComponent<Camera>();
    // Half the visible height: 4.8 shows 9.6 units, which the 5.4 × 9.6 felt fills exactly. On a
    // 540 × 960 picture one unit is 100 pixels, so the tile at (-1.5, 2.3) has its centre at pixel
    // (120, 250).
    camera->SetOrthographicSize(4.8F);
    camera->SetBackgroundColor({0.05F, 0.30F, 0.16F, 1.0F});

    GameObject* felt = scene.CreateObject("Felt");
    auto* feltSprite = felt->AddComponent<SpriteRenderer>("Images/NewImage/Table/felt");
    feltSprite->SetSize({5.4F, 9.6F});
    // Keeps the felt below the tiles, which AddTile puts at order 1.
    feltSprite->SetSortingOrder(-1);

    AddTile(scene, DoubleSix, {-1.5F, 2.3F}, 0.0F);
    AddTile(scene, FiveThree, {1.0F, 2.3F}, 90.0F);
    AddTile(scene, TileBack, {-1.5F, -1.2F}, 0.0F);
    AddTile(scene, TileBack, {1.0F, -1.2F}, 90.0F);
}

// Sets no anchors, unlike the CanvasParts function of the same name, so positions count from
// wherever RectTransform anchors by default.
GameObject* AddElement(SceneGraph& scene, const char* name, GameObject& parent, Vector2 position,
                       Vector2 size) {
    GameObject* element = scene.CreateObject(name, &parent.GetTransform());
    auto& rect = RectTransform::Of(*element);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return element;
}

Text* AddLabel(SceneGraph& scene, GameObject& parent, const std::string& words, std::int32_t size,
               Color color) {
    GameObject* label = scene.CreateObject("Label", &parent.GetTransform());
    auto& rect = RectTransform::Of(*label);
    // Anchors on opposite corners with a zero size delta stretch the label over its whole parent,
    // so the parent's size decides the room for the words.
    rect.SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
    rect.SetSizeDelta({0.0F, 0.0F});
    rect.SetAnchoredPosition({0.0F, 0.0F});
    auto* text = label->AddComponent<Text>(words);
    text->SetFontSize(size);
    text->SetColor(color);
    text->SetRaycastTarget(false);
    return text;
}

// The match's kind of notice: a translated line on a panel that fits it, faded in and held.
void BuildNotice(SceneGraph& scene, GameObject& canvas) {
    GameObject* notice = AddElement(scene, "Notification", canvas, {0.0F, 80.0F}, {440.0F, 90.0F});
    // The group sits on the notice's root, above both panel and text, so one alpha fades them
    // together.
    auto* group = notice->AddComponent<CanvasGroup>();
    GameObject* panel = AddElement(scene, "Background", *notice, {0.0F, 0.0F}, {440.0F, 90.0F});
    auto* background = panel->AddComponent<Image>("Images/NewImage/Frame/panel");
    GameObject* label = AddElement(scene, "Content", *notice, {0.0F, 0.0F}, {340.0F, 60.0F});
    auto* text = label->AddComponent<Text>();
    text->SetFontSize(24);
    // The text grows with its words up to 440 units wide.
    text->SetFitToContent(true, 440.0F);
    text->SetRaycastTarget(false);
    auto* box = notice->AddComponent<NotificationBox>();
    // The box works through these three parts, so they are bound before a text is set and shown.
    box->Bind(label->AddComponent<MultilingualText>(), background, group);
    box->SetTextWithKey(NoticeKey).Show(NoticeSeconds);
}

// Canvas units from the canvas's centre, y up, in the 540 × 960 reference.
void BuildCanvas(SceneGraph& scene) {
    GameObject* canvasObject = scene.CreateObject("Canvas");
    canvasObject->AddComponent<Canvas>();

    GameObject* caption = AddElement(scene, "Caption", *canvasObject, {0.0F, 400.0F}, {500.0F, 100.0F});
    AddLabel(scene, *caption, "Chào mừng bạn đến với Domino!\nLượt của bạn – hãy đặt một quân bài", 26,
             Cream);

    BuildNotice(scene, *canvasObject);

    // Centred 280 below the middle, the bar lies at pixel row 760 and spans columns 70 to 470.
    GameObject* track = AddElement(scene, "Bar", *canvasObject, {0.0F, -280.0F}, {400.0F, 28.0F});
    track->AddComponent<Image>()->SetColor(BarTrack);
    GameObject* fill = AddElement(scene, "Fill", *track, {0.0F, 0.0F}, {400.0F, 28.0F});
    auto* fillImage = fill->AddComponent<Image>();
    fillImage->SetColor(Gold);
    fillImage->SetType(Image::Type::Filled);
    fillImage->SetFillMethod(Image::FillMethod::Horizontal);
    // Half of 400 leaves the gold edge at column 270, between the filled sample point at 150 and
    // the empty one at 390.
    fillImage->SetFillAmount(0.5F);

    GameObject* button = AddElement(scene, "Play Button", *canvasObject, {0.0F, -390.0F}, {260.0F, 84.0F});
    auto* face = button->AddComponent<Image>("Images/NewImage/Button/btn_green");
    button->AddComponent<Button>()->SetTargetGraphic(face);
    AddLabel(scene, *button, "Chơi ngay", 32, Color::White());
}

} // namespace

void DemoScene::Build(SceneGraph& scene) {
    BuildTable(scene);
    BuildCanvas(scene);
}

} // namespace Dominoes::Scenes
