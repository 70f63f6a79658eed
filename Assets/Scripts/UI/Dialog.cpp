// Showing, popping, hiding and closing of every dialog.
#include "UI/Dialog.h"

#include "Engine2D/Transform.h"
#include "Engine2D/Tweens.h"
#include "Engine2D/Ui/Canvas.h"
#include "UI/ButtonLog.h"

namespace {

// Dialogs open over a paused table (time scale 0), so their pop runs on real time.
Engine2D::Tweens::Handle<Engine2D::Vector3> Pop(Engine2D::Transform& transform) {
    // The change is added to the current scale, so a dialog at 1 ends at 0.9 on each axis.
    const Engine2D::Vector3 change{Dialog::EFFECT_SCALE, Dialog::EFFECT_SCALE, Dialog::EFFECT_SCALE};
    auto tween = Engine2D::Tweens::ScaleBy(transform, change, Dialog::EFFECT_DURATION);
    tween->SetEase(Engine2D::Ease::Linear).SetUnscaledTime(true);
    return tween;
}

} // namespace

// Only z is replaced: x and y stay as the template set them, so `order` decides depth without
// moving the dialog on the canvas.
void Dialog::Show(Engine2D::Canvas& canvas, std::int32_t order) {
    Engine2D::Transform& transform = *GetTransform();
    transform.SetParent(canvas.GetTransform(), false);
    Engine2D::Vector3 position = transform.LocalPosition();
    position.z = static_cast<float>(order);
    transform.SetLocalPosition(position);
    Appear();
}

void Dialog::Show(Engine2D::Transform& parent) {
    GetTransform()->SetParent(&parent, false);
    Appear();
}

// Hooks registered between Load and Show run here: the show hooks before the pop, the did-show
// hooks after it, or at once when isEffect is off.
void Dialog::Appear() {
    Run(showActions);
    if (isEffect) {
        AnimateShow();
    } else {
        Run(didShowActions);
    }
}

void Dialog::AnimateShow() {
    Engine2D::WeakRef<Dialog> self(this);
    auto tween = Pop(*GetTransform());
    // Played backwards, the shrink becomes a growth from 0.9 to 1; without this the dialog would
    // open by getting smaller.
    tween->SetBackwards(true);
    tween->OnComplete([self] {
        if (auto* dialog = self.Get()) {
            Run(dialog->didShowActions);
        }
    });
}

void Dialog::Hide() {
    if (_hiding) {
        return;
    }
    // Set before the hooks run, so a begin-hide action that calls Hide again returns at the guard
    // instead of recursing.
    _hiding = true;
    Run(beginHideActions);
    if (isEffect) {
        AnimateHide();
    } else {
        Finish();
    }
}

// Finish waits for the pop to end. The weak reference covers a dialog destroyed by something else
// during that time.
void Dialog::AnimateHide() {
    Engine2D::WeakRef<Dialog> self(this);
    Pop(*GetTransform())->OnComplete([self] {
        if (auto* dialog = self.Get()) {
            dialog->Finish();
        }
    });
}

// The hide hooks go first, while the dialog and its children still exist for them to read.
void Dialog::Finish() {
    Run(hideActions);
    Engine2D::GameObject::Destroy(GetGameObject());
}

void Dialog::OnCloseClicked() {
    BUTTON_CLICK();
    Hide();
}

void Dialog::OnTouchOutside() {
    BUTTON_CLICK();
    Hide();
}

void Dialog::SetBackgroundAlpha(float /*alpha*/) {}

// The hook setters return the dialog so calls can be chained. An action added after its stage has
// run is stored but not called.
Dialog& Dialog::OnShow(Action action) {
    showActions.push_back(std::move(action));
    return *this;
}

Dialog& Dialog::OnDidShow(Action action) {
    didShowActions.push_back(std::move(action));
    return *this;
}

Dialog& Dialog::OnBeginHide(Action action) {
    beginHideActions.push_back(std::move(action));
    return *this;
}

Dialog& Dialog::OnHide(Action action) {
    hideActions.push_back(std::move(action));
    return *this;
}

void Dialog::Run(const std::vector<Action>& actions) {
    // By index and by copy: an action may add another, which moves the list's storage.
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const Action action = actions[i];
        if (action) {
            action();
        }
    }
}
