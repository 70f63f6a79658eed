// A headless UI scene with the dialog templates registered, a sound manager whose click is recorded,
// an in-memory store and the English table: what a dialog needs to open, be pressed and close.
#pragma once

#include "Engine2D/Translator.h"
#include "Scenes/Templates/DialogTemplates.h"
#include "UI/SoundManager.h"
#include "support/ScopedMemoryStore.h"
#include "support/ScopedSilentAudio.h"
#include "support/UiTestScene.h"

#include <cstddef>
#include <string>

namespace TestSupport {

// The store and the audio device outlive the engine, so the sound manager is gone before they are.
class DialogTestScene {
public:
    static constexpr const char* CLICK = "click";

    DialogTestScene() {
        Engine2D::Translator::Shared().SetLanguage("en");
        Dominoes::Scenes::DialogTemplates::Register(ui.headless.GetEngine().GetTemplates());
        sound = ui.Graph().CreateObject("SoundManager")->AddComponent<SoundManager>();
        sound->click = SquareClip(CLICK, 0.05);
    }

    std::size_t Clicks() const {
        std::size_t clicks = 0;
        for (const auto& record : audio->Played()) {
            clicks += record.clip == CLICK ? 1 : 0;
        }
        return clicks;
    }
    // A point of the canvas (units from its centre, y up) on the screen.
    Engine2D::Vector2 ScreenOfCanvas(Engine2D::Vector2 point) const {
        return ui.canvas->CanvasToScreen(point + ui.canvas->Size() * 0.5F);
    }
    // A corner of the screen, away from any panel: the backdrop's place.
    static constexpr Engine2D::Vector2 OUTSIDE{12.0F, 12.0F};

    ScopedMemoryStore store;
    ScopedSilentAudio audio;
    UiTestScene ui;
    SoundManager* sound = nullptr;

    Engine2D::Headless& Headless() { return ui.headless; }
    Engine2D::Canvas& Canvas() { return *ui.canvas; }
    void Tap(Engine2D::Vector2 screen) { ui.Tap(screen); }
};

} // namespace TestSupport
