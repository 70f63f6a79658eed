// A button that lights a glow while pressed: glowOn shows and glowOff hides on press, the reverse on
// release. Either object may be absent.
#pragma once

#include "Engine2D/GameObject.h"
#include "Engine2D/Ui/Button.h"

class GlowButton : public Engine2D::Button {
public:
    Engine2D::GameObject* glowOn() const { return _glowOn.Get(); }
    Engine2D::GameObject* glowOff() const { return _glowOff.Get(); }
    void SetGlowOn(Engine2D::GameObject* glow) { _glowOn = Engine2D::ObjectHandle(glow); }
    void SetGlowOff(Engine2D::GameObject* glow) { _glowOff = Engine2D::ObjectHandle(glow); }

    void OnPointerDown(const Engine2D::UiPointerEvent& event) override;
    void OnPointerUp(const Engine2D::UiPointerEvent& event) override;

private:
    void ShowGlow(bool pressed);

    Engine2D::ObjectHandle _glowOn;
    Engine2D::ObjectHandle _glowOff;
};
