// The parts every dialog template is built from, in the game's one look.
#include "Scenes/Templates/DialogKit.h"

#include "Engine2D/Ui/Image.h"

namespace Dominoes::Scenes {

using Engine2D::GameObject;
using Engine2D::Vector2;

namespace {

// Assembles dialog parts as small object trees, with Element creating and placing each object and
// the private helpers adding its components. A template makes the root first, then the backdrop
// and the panel, and only then the title and close button, since those two work out their place
// from the panel's current size. Functions return references to what they built so that the caller
// can adjust it or keep a pointer. Clicks are bound through Handler, which holds the dialog
// weakly.
constexpr const char* FRAME_PICTURE = "Images/NewImage/Frame/dialog";
constexpr const char* PRIMARY_PICTURE = "Images/NewImage/Button/btn_green";
constexpr const char* SECONDARY_PICTURE = "Images/NewImage/Button/btn_orange";
constexpr const char* CHIP_PICTURE = "Images/NewImage/Button/chip";
constexpr const char* CLOSE_MARK = "X";
constexpr float TITLE_HEIGHT = 60.0F;
// The frame's border and the room a title needs below the panel's top edge.
constexpr float FRAME_MARGIN = 24.0F;
// Gap between the close button and the panel's top and right edges.
constexpr float CLOSE_INSET = 12.0F;
constexpr float COUNTER_ICON = 46.0F;

// Texts take no raycasts; otherwise a caption lying over a button would catch the press meant for
// it.
Engine2D::Text& AddText(GameObject& object, std::int32_t fontSize, Engine2D::Color color) {
    auto* text = object.AddComponent<Engine2D::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetRaycastTarget(false);
    return *text;
}

// The Text and the MultilingualText share one object, so code holding the element can still fetch
// the Text and change its font size, as the video buttons in EconomyParts do.
MultilingualText& Translated(GameObject& object, const std::string& key, std::int32_t fontSize,
                             Engine2D::Color color) {
    AddText(object, fontSize, color);
    return *object.AddComponent<MultilingualText>(std::string(), key);
}

// The image is added first because the button needs it as target graphic. Unlike the texts, it is
// left able to receive raycasts.
Engine2D::Button& PressableImage(GameObject& object, const char* picture) {
    auto* face = object.AddComponent<Engine2D::Image>(picture);
    auto* button = object.AddComponent<Engine2D::Button>();
    button->SetTargetGraphic(face);
    return *button;
}

} // namespace

GameObject& DialogKit::Element(GameObject& parent, std::string_view name, Vector2 position, Vector2 size) {
    GameObject* element = parent.Graph().CreateObject(std::string(name), &parent.GetTransform());
    auto& rect = Engine2D::RectTransform::Of(*element);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return *element;
}

// With the anchors on the parent's opposite corners, the size delta is only a difference from the
// parent's size. Zero therefore means an exact fit that follows the parent, and a leftover size
// from Element would make the object larger than its parent.
void DialogKit::Stretch(GameObject& object) {
    auto& rect = Engine2D::RectTransform::Of(object);
    rect.SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
    rect.SetSizeDelta({0.0F, 0.0F});
    rect.SetAnchoredPosition({0.0F, 0.0F});
}

// Call this before Panel, as the templates do, so that the backdrop comes earlier among the root's
// children. The empty picture name leaves a plain image, which is then tinted black at 60 percent
// opacity.
GameObject& DialogKit::Backdrop(Dialog& dialog) {
    GameObject& backdrop = Element(*dialog.GetGameObject(), "Background", {}, {});
    Stretch(backdrop);
    Engine2D::Button& button = PressableImage(backdrop, "");
    backdrop.GetComponent<Engine2D::Image>()->SetColor(Engine2D::Color::Black().WithAlpha(BACKDROP_ALPHA));
    // A dimmed screen that darkens further when pressed would flicker: the backdrop keeps its colour.
    button.SetColors({Engine2D::Color::White(), Engine2D::Color::White(), Engine2D::Color::White()});
    button.AddOnClick(Handler(dialog, &Dialog::OnTouchOutside));
    dialog.blurBackground = &backdrop;
    return backdrop;
}

// The frame's raycast setting is left as created. Switching it off would let presses between the
// controls fall through to the backdrop and count as touches outside.
GameObject& DialogKit::Panel(Dialog& dialog, Vector2 size) {
    GameObject& panel = Element(*dialog.GetGameObject(), "Panel", {}, size);
    panel.AddComponent<Engine2D::Image>(FRAME_PICTURE);
    return panel;
}

MultilingualText& DialogKit::Title(GameObject& panel, const std::string& key) {
    // The close button's width is taken off both sides, so the title stays centred and clear of
    // it. On a 480 x 400 panel the title is 480 - 2 * (24 + 56) = 320 wide and sits at y = 200 -
    // 24 - 30 = 146.
    const Vector2 size = Engine2D::RectTransform::Of(panel).rect().Size();
    GameObject& title = Element(panel, "Title", {0.0F, size.y * 0.5F - FRAME_MARGIN - TITLE_HEIGHT * 0.5F},
                                {size.x - 2.0F * (FRAME_MARGIN + CLOSE_SIZE.x), TITLE_HEIGHT});
    return Translated(title, key, TITLE_FONT, TITLE_INK);
}

MultilingualText& DialogKit::Label(GameObject& parent, const std::string& key, Vector2 position, Vector2 size,
                                   std::int32_t fontSize, Engine2D::Color color) {
    return Translated(Element(parent, "Label", position, size), key, fontSize, color);
}

Engine2D::Button& DialogKit::CloseButton(Dialog& dialog, GameObject& panel) {
    // Half the panel's size is its top-right corner seen from the centre. On a 480 x 400 panel the
    // button's centre lands at x = 240 - 12 - 28 = 200 and y = 200 - 12 - 26 = 162.
    const Vector2 corner = Engine2D::RectTransform::Of(panel).rect().Size() * 0.5F;
    GameObject& close =
        Element(panel, "Close",
                {corner.x - CLOSE_INSET - CLOSE_SIZE.x * 0.5F, corner.y - CLOSE_INSET - CLOSE_SIZE.y * 0.5F},
                CLOSE_SIZE);
    Engine2D::Button& button = PressableImage(close, SECONDARY_PICTURE);
    button.AddOnClick(Handler(dialog, &Dialog::OnCloseClicked));
    GameObject& mark = Element(close, "Mark", {}, {});
    Stretch(mark);
    // The mark is the same in every language, so it is a bare Text without a translation key.
    AddText(mark, BUTTON_FONT, BUTTON_INK).SetText(CLOSE_MARK);
    return button;
}

Engine2D::Button& DialogKit::ActionButton(GameObject& parent, const std::string& key, Vector2 position,
                                          std::function<void()> handler, ButtonStyle style) {
    // The translation key doubles as the object's name, so two buttons with the same key under one
    // parent also share a name.
    GameObject& object = Element(parent, key, position, BUTTON_SIZE);
    Engine2D::Button& button =
        PressableImage(object, style == ButtonStyle::Primary ? PRIMARY_PICTURE : SECONDARY_PICTURE);
    button.AddOnClick(std::move(handler));
    // EconomyParts finds this caption by the name "Label" when it makes room for the video mark,
    // so the name must stay in step with that search.
    GameObject& caption = Element(object, "Label", {}, {});
    Stretch(caption);
    Translated(caption, key, BUTTON_FONT, BUTTON_INK);
    return button;
}

Engine2D::Button& DialogKit::CaptionButton(GameObject& parent, std::string_view name, Vector2 position,
                                           Vector2 size, Engine2D::Text*& caption, ButtonStyle style) {
    GameObject& object = Element(parent, name, position, size);
    Engine2D::Button& button =
        PressableImage(object, style == ButtonStyle::Primary ? PRIMARY_PICTURE : SECONDARY_PICTURE);
    GameObject& label = Element(object, "Label", {}, {});
    Stretch(label);
    // The caller's pointer is overwritten with the new Text, which has no content yet; setting it
    // is up to the caller.
    caption = &AddText(label, BUTTON_FONT, BUTTON_INK);
    return button;
}

DialogKit::ChipCounter DialogKit::Counter(GameObject& parent, Vector2 position) {
    ChipCounter counter;
    counter.root = &Element(parent, "ChipCounter", position, COUNTER_SIZE);
    counter.root->AddComponent<Engine2D::Image>()->SetColor(COUNTER_BACK);
    // The icon is centred in a square as wide as the counter is high, at the left end: -95 + 27 =
    // -68. That square ends at x = -41, where the value's area begins: it is 190 - 54 = 136 wide
    // and centred at 27.
    const float iconX = -COUNTER_SIZE.x * 0.5F + COUNTER_SIZE.y * 0.5F;
    counter.icon = &Element(*counter.root, "Chip", {iconX, 0.0F}, {COUNTER_ICON, COUNTER_ICON});
    auto* chip = counter.icon->AddComponent<Engine2D::Image>(CHIP_PICTURE);
    chip->SetPreserveAspect(true);
    chip->SetRaycastTarget(false);
    GameObject& value = Element(*counter.root, "Value", {COUNTER_SIZE.y * 0.5F, 0.0F},
                                {COUNTER_SIZE.x - COUNTER_SIZE.y, COUNTER_SIZE.y});
    counter.value = &AddText(value, BODY_FONT, COUNTER_INK);
    return counter;
}

} // namespace Dominoes::Scenes
