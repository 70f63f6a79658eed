// The base of every pop-up: shown on a canvas, popped in and out, destroyed when it closes, with hook
// lists through which its opener learns that it has shown or gone.
#pragma once

#include "Engine2D/Component.h"
#include "Engine2D/Engine.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/Log.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine2D {
class Canvas;
class Transform;
} // namespace Engine2D

class Dialog : public Engine2D::Component {
public:
    using Action = std::function<void()>;

    static constexpr std::string_view TEMPLATE_FOLDER = "Prefabs/Dialog/";
    // The pop: every axis 0.1 smaller, over 0.1 seconds.
    static constexpr float EFFECT_SCALE = -0.1F;
    static constexpr float EFFECT_DURATION = 0.1F;

    std::vector<Action> showActions;
    std::vector<Action> didShowActions;
    std::vector<Action> beginHideActions;
    std::vector<Action> hideActions;
    // The template's backdrop; the base class leaves it alone.
    Engine2D::GameObject* blurBackground = nullptr;
    bool isEffect = true;

    // Places the dialog as the canvas's last child (on top of what is there) at local z = `order`.
    virtual void Show(Engine2D::Canvas& canvas, std::int32_t order);
    // The same under `parent`, the local position left as it is.
    virtual void Show(Engine2D::Transform& parent);
    virtual void AnimateShow();
    // Closes the dialog; a dialog already closing ignores it, so a second tap never runs the hooks twice.
    virtual void Hide();
    virtual void AnimateHide();
    virtual void OnCloseClicked();
    virtual void OnTouchOutside();
    void SetBackgroundAlpha(float alpha);

    Dialog& OnShow(Action action);
    Dialog& OnDidShow(Action action);
    Dialog& OnBeginHide(Action action);
    Dialog& OnHide(Action action);

    bool IsHiding() const { return _hiding; }

    // A fresh dialog of type D from "Prefabs/Dialog/" + `templateName`, or null (with an error in the
    // log naming the path) when no such template is registered or its root carries no D.
    template <class D>
    static D* Load(std::string_view templateName);

protected:
    // Runs every action of `actions`, those added while it runs included.
    static void Run(const std::vector<Action>& actions);
    // Runs the hide hooks and destroys the object at the end of the frame.
    void Finish();

private:
    // What both Show overloads do once the dialog is in place.
    void Appear();

    bool _hiding = false;
};

template <class D>
D* Dialog::Load(std::string_view templateName) {
    static_assert(std::is_base_of_v<Dialog, D>, "dialogs derive from Dialog");
    const std::string path = std::string(TEMPLATE_FOLDER) + std::string(templateName);
    Engine2D::GameObject* root = nullptr;
    try {
        root = Engine2D::Engine::Current().GetTemplates().Instantiate(path);
    } catch (const std::runtime_error& error) {
        Engine2D::Log::Error("Cannot open the dialog '" + path + "': " + error.what());
        return nullptr;
    }
    auto* dialog = root->GetComponent<D>();
    if (dialog == nullptr) {
        Engine2D::Log::Error("Cannot open the dialog '" + path +
                             "': its template has no dialog of that kind");
        Engine2D::GameObject::Destroy(root);
    }
    return dialog;
}
