// Interactable state and its colour on the target graphic.
#include "Engine2D/Ui/Selectable.h"

#include "Engine2D/Ui/CanvasGroup.h"
#include "Engine2D/Ui/Graphic.h"

namespace Engine2D {

// Turns the control's state into a tint on its target graphic. The state is worked out on demand
// from the interactable flag, the canvas groups above and _pressed, with ApplyColor pushing the
// matching colour after each change and again every frame. A graphic set before Awake is kept;
// otherwise the one on the same object is used.
void Selectable::Awake() {
    if (_targetGraphic == nullptr) {
        _targetGraphic = GetComponent<Graphic>();
    }
    ApplyColor();
}

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) {
        // Drops a press in progress, so switching the control back on does not show it as pressed.
        _pressed = false;
    }
    ApplyColor();
}

bool Selectable::IsInteractable() const {
    // Without a game object there are no groups to ask, and the own flag decides alone.
    return _interactable && (GetGameObject() == nullptr || CanvasGroup::InteractableFor(*GetGameObject()));
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // The old graphic gets no more updates from here, so its tint goes back to white, which leaves
    // its colour unchanged when multiplied.
    if (_targetGraphic != nullptr && _targetGraphic != graphic) {
        _targetGraphic->SetStateTint(Color::White());
    }
    _targetGraphic = graphic;
    ApplyColor();
}

void Selectable::SetColors(ColorBlock colors) {
    _colors = colors;
    ApplyColor();
}

Selectable::State Selectable::CurrentState() const {
    // Disabled wins over pressed. If a canvas group blocks the control during a press, _pressed
    // survives and the pressed colour returns once the group allows it again.
    if (!IsInteractable()) {
        return State::Disabled;
    }
    return _pressed ? State::Pressed : State::Normal;
}

Color Selectable::StateColor() const {
    switch (CurrentState()) {
    case State::Pressed:
        return _colors.pressedColor;
    case State::Disabled:
        return _colors.disabledColor;
    case State::Normal:
        break;
    }
    return _colors.normalColor;
}

void Selectable::OnPointerDown(const UiPointerEvent& /*event*/) {
    // A press that begins while the control is disabled is not remembered.
    _pressed = IsInteractable();
    ApplyColor();
}

void Selectable::OnPointerUp(const UiPointerEvent& /*event*/) {
    _pressed = false;
    ApplyColor();
}

void Selectable::LateUpdate() {
    // A canvas group above may have changed interactable without telling anyone.
    ApplyColor();
}

void Selectable::ApplyColor() {
    if (_targetGraphic != nullptr) {
        _targetGraphic->SetStateTint(StateColor());
    }
}

} // namespace Engine2D
