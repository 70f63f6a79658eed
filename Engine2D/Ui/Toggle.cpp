// On/off state of a toggle and its check mark.
#include "Engine2D/Ui/Toggle.h"

#include "Engine2D/GameObject.h"

namespace Engine2D {

// A change updates the check mark first, then calls the subclass hook and last the listeners,
// while setting the current value again does nothing.
void Toggle::SetIsOn(bool on) {
    if (on == _isOn) {
        return;
    }
    SetIsOnWithoutNotify(on);
    OnValueChanged(on);
    // Iterates over a copy, so a listener can add another without invalidating the loop.
    for (const Listener& listener : std::vector<Listener>(_onValueChanged)) {
        listener(on);
    }
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    ShowGraphic();
}

void Toggle::SetGraphic(GameObject* checkMark) {
    _graphic = ObjectHandle(checkMark);
    ShowGraphic();
}

void Toggle::OnPointerClick(const UiPointerEvent& /*event*/) {
    if (IsInteractable()) {
        SetIsOn(!_isOn);
    }
}

void Toggle::ShowGraphic() {
    if (GameObject* mark = _graphic.Get()) {
        mark->SetActive(_isOn);
    }
}

} // namespace Engine2D
