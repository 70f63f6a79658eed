// A headless engine on the default 540 x 960 screen with a main camera (size 5 at the origin), a canvas
// and the pointer dispatcher, plus builders for images, buttons and touchable tiles.
#pragma once

#include "Engine2D/BoxCollider2D.h"
#include "Engine2D/Camera.h"
#include "Engine2D/ColliderPointerHandler.h"
#include "Engine2D/Headless/Headless.h"
#include "Engine2D/PointerDispatcher.h"
#include "Engine2D/Screen.h"
#include "Engine2D/SpriteRenderer.h"
#include "Engine2D/Ui/Button.h"
#include "Engine2D/Ui/Canvas.h"
#include "Engine2D/Ui/Image.h"
#include "Engine2D/Ui/RectTransform.h"

#include <string>
#include <vector>

namespace TestSupport {

// Records what a collider's object receives, as "down", "drag", "up" and "click".
class ColliderRecorder : public Engine2D::Component, public Engine2D::ColliderPointerHandler {
public:
    void OnMouseDown(const Engine2D::ColliderPointer& p) override { Record("down", p); }
    void OnMouseDrag(const Engine2D::ColliderPointer& p) override { Record("drag", p); }
    void OnMouseUp(const Engine2D::ColliderPointer& p) override { Record("up", p); }
    void OnMouseUpAsButton(const Engine2D::ColliderPointer& p) override { Record("click", p); }

    std::vector<std::string> events;
    std::vector<Engine2D::Vector2> worldPoints;

private:
    // Both vectors grow together, so worldPoints[i] is where events[i] happened.
    void Record(const char* what, const Engine2D::ColliderPointer& p) {
        events.emplace_back(what);
        worldPoints.push_back(p.world);
    }
};

class UiTestScene {
public:
    UiTestScene() {
        // The screen size is static state, so a size left by an earlier test is replaced before
        // the camera and canvas exist.
        Engine2D::Screen::SetSize(Engine2D::Screen::DefaultWidth, Engine2D::Screen::DefaultHeight);
        Engine2D::PointerDispatcher::Ensure();
        Engine2D::GameObject* eye = Graph().CreateObject("Main Camera");
        eye->SetTag(Engine2D::Camera::MainCameraTag);
        // Stands ten units back from the z = 0 plane that the tiles are placed on.
        eye->GetTransform().SetPosition({0.0F, 0.0F, -10.0F});
        camera = eye->AddComponent<Engine2D::Camera>();
        canvas = Graph().CreateObject("Canvas")->AddComponent<Engine2D::Canvas>();
    }

    Engine2D::SceneGraph& Graph() { return headless.GetEngine().GetSceneGraph(); }
    Engine2D::Transform& CanvasTransform() { return canvas->GetGameObject()->GetTransform(); }

    // A centred image of `size` canvas units at `position` from its parent's centre.
    Engine2D::Image* AddImage(const std::string& name, Engine2D::Vector2 position, Engine2D::Vector2 size,
                              Engine2D::Transform* parent = nullptr) {
        // Without a parent the image goes directly under the canvas.
        Engine2D::GameObject* object =
            Graph().CreateObject(name, parent != nullptr ? parent : &CanvasTransform());
        auto& rect = Engine2D::RectTransform::Of(*object);
        // The size delta is the plain size only while the anchors meet in one point; under
        // stretched anchors it would add to the parent's size.
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return object->AddComponent<Engine2D::Image>();
    }

    Engine2D::Button* AddButton(const std::string& name, Engine2D::Vector2 position, Engine2D::Vector2 size,
                                int& clicks, Engine2D::Transform* parent = nullptr) {
        // The button shares the image's object, and so its rectangle.
        Engine2D::Button* button =
            AddImage(name, position, size, parent)->GetGameObject()->AddComponent<Engine2D::Button>();
        // Holds a reference to the caller's counter, which must outlive the button. The count goes
        // on from whatever value it had.
        button->AddOnClick([&clicks] { ++clicks; });
        return button;
    }

    // A tile-like object: a sprite and a box collider of `size` world units, turned by `degrees`.
    ColliderRecorder* AddTile(const std::string& name, Engine2D::Vector2 world, Engine2D::Vector2 size,
                              float degrees = 0.0F) {
        // Created without a parent, so its position and angle are world values.
        Engine2D::GameObject* tile = Graph().CreateObject(name);
        tile->GetTransform().SetPosition(Engine2D::Vector3(world));
        tile->GetTransform().SetEulerAngles({0.0F, 0.0F, degrees});
        tile->AddComponent<Engine2D::SpriteRenderer>("Images/Dominoes/Domino/bones_sprite_3")->SetSize(size);
        // Sprite and collider share one size and one transform, so the touchable area follows the
        // picture: a 1 x 2 tile turned by 90 degrees is 2 wide and 1 high for both.
        tile->AddComponent<Engine2D::BoxCollider2D>(size);
        return tile->AddComponent<ColliderRecorder>();
    }

    // At size 5 the camera shows 10 units over 960 pixels, 96 to a unit, so world (1, 1) lands at
    // (366, 384), counted from the top left.
    Engine2D::Vector2 ScreenOf(Engine2D::Vector2 world) const {
        return camera->WorldToScreenPoint(Engine2D::Vector3(world)).XY();
    }

    // Takes screen pixels, so a world point goes through ScreenOf first. One more frame runs after
    // the tap, before the test reads its counters or events.
    void Tap(Engine2D::Vector2 screen) {
        headless.Tap(screen);
        headless.Step();
    }

    // Built before the constructor's body runs, which already needs its scene graph. The pointers
    // below, like those the builders return, point into that graph and are not deleted here.
    Engine2D::Headless headless;
    Engine2D::Camera* camera = nullptr;
    Engine2D::Canvas* canvas = nullptr;
};

} // namespace TestSupport
