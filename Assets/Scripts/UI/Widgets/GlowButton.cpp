// Glow swap of a pressed button.
#include "UI/Widgets/GlowButton.h"

// Each pointer handler runs the base button's own handling first and then sets the two glow
// objects to opposite states; neither object is touched before the first press.
void GlowButton::OnPointerDown(const Engine2D::UiPointerEvent& event) {
    Engine2D::Button::OnPointerDown(event);
    ShowGlow(true);
}

void GlowButton::OnPointerUp(const Engine2D::UiPointerEvent& event) {
    Engine2D::Button::OnPointerUp(event);
    ShowGlow(false);
}

void GlowButton::ShowGlow(bool pressed) {
    // Each handle is resolved and tested on its own, so one glow works without the other.
    if (Engine2D::GameObject* on = _glowOn.Get()) {
        on->SetActive(pressed);
    }
    if (Engine2D::GameObject* off = _glowOff.Get()) {
        off->SetActive(!pressed);
    }
}
