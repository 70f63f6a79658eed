// The ad overlay's building blocks.
#include "Native/Ads/OverlayParts.h"

#include "Engine2D/SceneGraph.h"
#include "Engine2D/Ui/Canvas.h"
#include "Engine2D/Ui/RectTransform.h"

namespace Native::OverlayParts {

// Builds the overlay's scene objects: a root canvas, then children that Element hangs under a
// parent's transform. Curtain and Stretch work on top of that, and AddText puts a label on an
// object that already exists. The functions keep no state, and the references they return point at
// objects the scene graph created.
Engine2D::GameObject& OverlayCanvas(Engine2D::SceneGraph& scene, std::string_view name,
                                    std::int32_t sortingOrder) {
    Engine2D::GameObject* root = scene.CreateObject(std::string(name));
    root->AddComponent<Engine2D::Canvas>()->SetSortingOrder(sortingOrder);
    scene.DontDestroyOnLoad(root);
    return *root;
}

Engine2D::GameObject& Element(Engine2D::GameObject& parent, std::string_view name, Engine2D::Vector2 position,
                              Engine2D::Vector2 size) {
    Engine2D::GameObject* object = parent.Graph().CreateObject(std::string(name), &parent.GetTransform());
    auto& rect = Engine2D::RectTransform::Of(*object);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return *object;
}

// Element's empty size and position are placeholders that Stretch replaces. The image's raycast
// target is left as created, unlike a label's in AddText, because this layer is meant to catch
// presses.
Engine2D::GameObject& Curtain(Engine2D::GameObject& parent, std::string_view name, float alpha) {
    Engine2D::GameObject& curtain = Element(parent, name, {}, {});
    Stretch(curtain);
    curtain.AddComponent<Engine2D::Image>()->SetColor(Engine2D::Color::Black().WithAlpha(alpha));
    return curtain;
}

// Overwrites the anchors, size and position, so values given to Element earlier are lost.
void Stretch(Engine2D::GameObject& object) {
    auto& rect = Engine2D::RectTransform::Of(object);
    rect.SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
    rect.SetSizeDelta({0.0F, 0.0F});
    rect.SetAnchoredPosition({0.0F, 0.0F});
}

Engine2D::Text& AddText(Engine2D::GameObject& object, std::int32_t fontSize, Engine2D::Color color,
                        std::string text) {
    auto* label = object.AddComponent<Engine2D::Text>(std::move(text));
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    return *label;
}

} // namespace Native::OverlayParts
