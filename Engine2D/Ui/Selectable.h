// The shared part of buttons and toggles: interactable state and the colour its target graphic takes
// when normal, pressed or disabled.
#pragma once

#include "Engine2D/Color.h"
#include "Engine2D/Component.h"
#include "Engine2D/Ui/UiPointerHandler.h"

namespace Engine2D {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor{0.78F, 0.78F, 0.78F, 1.0F};
    Color disabledColor{0.78F, 0.78F, 0.78F, 0.5F};
};

class Selectable : public Component, public UiPointerHandler {
public:
    enum class State {
        Normal,
        Pressed,
        Disabled
    };

    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Also false under a canvas group that is not interactable.
    bool IsInteractable() const;
    // The graphic tinted by state (by default the object's own graphic); its colour is multiplied by the
    // state's colour, keeping what it was set to as the base.
    Graphic* targetGraphic() const { return _targetGraphic; }
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& colors() const { return _colors; }
    void SetColors(ColorBlock colors);
    State CurrentState() const;
    // The state colour the target graphic is drawn with now.
    Color StateColor() const;

    void OnPointerDown(const UiPointerEvent& event) override;
    void OnPointerUp(const UiPointerEvent& event) override;

protected:
    void Awake() override;
    void LateUpdate() override;
    bool IsPressed() const { return _pressed; }

private:
    void ApplyColor();

    bool _interactable = true;
    bool _pressed = false;
    Graphic* _targetGraphic = nullptr;
    Color _baseColor = Color::White();
    ColorBlock _colors;
};

} // namespace Engine2D
