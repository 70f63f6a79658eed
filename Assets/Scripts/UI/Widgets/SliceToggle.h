// A toggle with a separate "off" mark: checkOff shows exactly while the toggle is off.
#pragma once

#include "Engine2D/GameObject.h"
#include "Engine2D/Ui/Toggle.h"

class SliceToggle : public Engine2D::Toggle {
public:
    Engine2D::GameObject* checkOff() const { return _checkOff.Get(); }
    // Shows or hides the mark at once for the current value.
    void SetCheckOff(Engine2D::GameObject* mark);

protected:
    void Awake() override;
    void OnValueChanged(bool isOn) override;

private:
    void ShowCheckOff();

    Engine2D::ObjectHandle _checkOff;
};
