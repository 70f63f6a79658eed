// An on/off switch: a click flips isOn, shows its check mark while on and tells its listeners.
#pragma once

#include "Engine2D/Ui/Selectable.h"

#include <functional>
#include <vector>

namespace Engine2D {

class Toggle : public Selectable {
public:
    using Listener = std::function<void(bool isOn)>;

    bool isOn() const { return _isOn; }
    // Listeners hear only real changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    // Shown exactly while on; may be null.
    GameObject* graphic() const { return _graphic.Get(); }
    void SetGraphic(GameObject* checkMark);
    void AddOnValueChanged(Listener listener) { _onValueChanged.push_back(std::move(listener)); }

    void OnPointerClick(const UiPointerEvent& event) override;

protected:
    // Runs after the value changed and the check mark was updated.
    virtual void OnValueChanged(bool /*isOn*/) {}

private:
    void ShowGraphic();

    bool _isOn = true;
    ObjectHandle _graphic;
    std::vector<Listener> _onValueChanged;
};

} // namespace Engine2D
