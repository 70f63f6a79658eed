// The "off" mark of a toggle.
#include "UI/Widgets/SliceToggle.h"

// Keeps the mark's active state opposite to the toggle's value by refreshing it when the mark is
// set, on waking and on each value change.
void SliceToggle::SetCheckOff(Engine2D::GameObject* mark) {
    _checkOff = Engine2D::ObjectHandle(mark);
    ShowCheckOff();
}

void SliceToggle::Awake() {
    Engine2D::Toggle::Awake();
    ShowCheckOff();
}

void SliceToggle::OnValueChanged(bool /*isOn*/) {
    ShowCheckOff();
}

void SliceToggle::ShowCheckOff() {
    if (Engine2D::GameObject* mark = _checkOff.Get()) {
        mark->SetActive(!isOn());
    }
}
