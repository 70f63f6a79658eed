// Placed elements and labels on the table's canvas.
#include "Scenes/CanvasParts.h"

#include "Engine2D/GameObject.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/Ui/Button.h"
#include "Engine2D/Ui/Image.h"
#include "Engine2D/Ui/RectTransform.h"
#include "Engine2D/Ui/Text.h"

#include <utility>

namespace Dominoes::Scenes::CanvasParts {

using namespace Engine2D;

// Builds canvas objects in layers: AddElement creates and places the object, AddText puts a label
// on such an element, and AddButton puts an image and a control on one and then labels it through
// AddText. Both anchors get the same point, so an element does not stretch with its parent and its
// size delta is its real size.
GameObject* AddElement(SceneGraph& scene, const char* name, GameObject& parent, Vector2 position,
                       Vector2 size, Vector2 anchor) {
    GameObject* element = scene.CreateObject(name, &parent.GetTransform());
    auto& rect = RectTransform::Of(*element);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return element;
}

Text* AddText(SceneGraph& scene, GameObject& parent, const char* name, Vector2 position, Vector2 size,
              std::int32_t fontSize, Color color, Vector2 anchor) {
    auto* text = AddElement(scene, name, parent, position, size, anchor)->AddComponent<Text>();
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetRaycastTarget(false);
    return text;
}

// The label is inset by 10 × 6, so a 246 × 66 button gets a 236 × 60 text box, and it ignores
// raycasts, so a press on the words reaches the face.
Text* AddButton(SceneGraph& scene, GameObject& parent, const char* name, Vector2 position, Vector2 size,
                Vector2 anchor, std::function<void()> click) {
    GameObject* button = AddElement(scene, name, parent, position, size, anchor);
    auto* face = button->AddComponent<Image>("Images/NewImage/Button/btn_orange");
    auto* control = button->AddComponent<Button>();
    control->SetTargetGraphic(face);
    // Calling an empty std::function throws, so one is not registered.
    if (click) {
        control->AddOnClick(std::move(click));
    }
    return AddText(scene, *button, "Label", {}, size - Vector2{10.0F, 6.0F}, 24, Color::White());
}

} // namespace Dominoes::Scenes::CanvasParts
