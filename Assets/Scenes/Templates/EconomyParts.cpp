// The economy templates' shared parts.
#include "Scenes/Templates/EconomyParts.h"

#include "Scenes/Templates/DialogKit.h"

namespace Dominoes::Scenes::EconomyParts {

using Engine2D::GameObject;
using Engine2D::Vector2;

namespace {

constexpr float VIDEO_MARK_INSET = 12.0F;
constexpr float VIDEO_MARK = 40.0F;
// The label shares the button with the mark, so it is a size smaller than a plain button's.
constexpr std::int32_t VIDEO_LABEL_FONT = 26;

// The video mark at the left end of a wide button.
void VideoMark(GameObject& button) {
    // Half the button's width to the left, then the inset and half the mark: -100 + 12 + 20 = -68.
    const float x = -DialogKit::BUTTON_SIZE.x * 0.5F + VIDEO_MARK_INSET + VIDEO_MARK * 0.5F;
    Picture(button, "Video", VIDEO, {x, 0.0F}, {VIDEO_MARK, VIDEO_MARK});
}

// The button's label moves right of the mark.
void MakeRoomForMark(GameObject& button) {
    for (Engine2D::Transform* child : button.GetTransform().Children()) {
        GameObject& element = *child->GetGameObject();
        // The mark is a child too and must keep its place; only the label is moved.
        if (element.Name() != "Label") {
            continue;
        }
        // The change is relative, so it suits both a stretched caption and a label of fixed size.
        // On a 200-wide button the label loses 52 units and moves right by 26, covering -48 to
        // 100, just where the mark ends. A second call would shrink it again.
        const float room = VIDEO_MARK_INSET + VIDEO_MARK;
        auto& rect = Engine2D::RectTransform::Of(element);
        rect.SetSizeDelta(rect.sizeDelta() - Vector2{room, 0.0F});
        rect.SetAnchoredPosition(rect.anchoredPosition() + Vector2{room * 0.5F, 0.0F});
        element.GetComponent<Engine2D::Text>()->SetFontSize(VIDEO_LABEL_FONT);
    }
}

} // namespace

// Uses the same folder prefix as DialogTemplates::Add, so names registered either way share one
// set of keys.
void AddTemplate(Engine2D::Templates& templates, const char* name, Engine2D::Templates::Builder builder) {
    templates.Register(std::string(Dialog::TEMPLATE_FOLDER) + name, std::move(builder));
}

Engine2D::Image& Picture(GameObject& parent, std::string_view name, const char* picture, Vector2 position,
                         Vector2 size) {
    auto* image = DialogKit::Element(parent, name, position, size).AddComponent<Engine2D::Image>(picture);
    // The size is a box the picture fits into without distortion. Raycasts are off so that a
    // picture on a button does not block it.
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return *image;
}

Engine2D::Text& Number(GameObject& parent, std::string_view name, Vector2 position, Vector2 size,
                       std::int32_t fontSize, Engine2D::Color color) {
    auto* text = DialogKit::Element(parent, name, position, size).AddComponent<Engine2D::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetRaycastTarget(false);
    return *text;
}

// Does not go through Picture, because that would switch off the raycasts the button's face needs.
Engine2D::Button& PictureButton(GameObject& parent, std::string_view name, const char* picture,
                                Vector2 position, Vector2 size, std::function<void()> handler) {
    GameObject& object = DialogKit::Element(parent, name, position, size);
    auto* face = object.AddComponent<Engine2D::Image>(picture);
    face->SetPreserveAspect(true);
    auto* button = object.AddComponent<Engine2D::Button>();
    button->SetTargetGraphic(face);
    // An empty handler is allowed: nothing is bound, and the caller can add a click through the
    // returned button.
    if (handler) {
        button->AddOnClick(std::move(handler));
    }
    return *button;
}

Engine2D::Button& VideoButton(GameObject& parent, const std::string& key, Vector2 position,
                              std::function<void()> handler) {
    Engine2D::Button& button = DialogKit::ActionButton(parent, key, position, std::move(handler));
    VideoMark(*button.GetGameObject());
    MakeRoomForMark(*button.GetGameObject());
    return button;
}

// Looks like a video button but has no Button component, and its image ignores raycasts, so it
// cannot be pressed. The label starts at the full button size because MakeRoomForMark then trims
// it exactly as it does a live button's caption.
GameObject& SpentVideoButton(GameObject& parent, const std::string& key, Vector2 position) {
    GameObject& spent = DialogKit::Element(parent, "Spent", position, DialogKit::BUTTON_SIZE);
    spent.AddComponent<Engine2D::Image>(GREY_BUTTON)->SetRaycastTarget(false);
    VideoMark(spent);
    DialogKit::Label(spent, key, {}, DialogKit::BUTTON_SIZE, DialogKit::BUTTON_FONT, DialogKit::BUTTON_INK);
    MakeRoomForMark(spent);
    return spent;
}

} // namespace Dominoes::Scenes::EconomyParts
