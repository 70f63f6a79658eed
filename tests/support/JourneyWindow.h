// A real window on the offscreen driver that draws a journey's engine as it plays, so a session the journey
// driver plays can be looked at: screenshots of what the window drew, read back by pixel. Drawing costs
// milliseconds a frame against microseconds for the rest of a headless frame, so the window (SDL's
// software renderer, one thread) draws a frame each virtual second, and afresh for every screenshot.
#pragma once

#include "Engine2D/Engine.h"
#include "Engine2D/IRenderer.h"
#include "Engine2D/Screen.h"
#include "Engine2D/Sdl/FontLocator.h"
#include "Engine2D/Sdl/FontSet.h"
#include "Engine2D/Sdl/SdlLibrary.h"
#include "Engine2D/Sdl/SdlRenderer.h"
#include "Engine2D/Sdl/SdlWindow.h"
#include "support/OffscreenWindow.h"
#include "support/SavedPicture.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <utility>

namespace SdlTestSupport {

class JourneyWindow final : public Engine2D::IRenderer {
public:
    // Opens the window and takes over `engine`'s drawing; the screen is the window's drawing area.
    explicit JourneyWindow(Engine2D::Engine& engine)
        : _engine(engine), _screenBefore(Engine2D::Screen::width(), Engine2D::Screen::height()),
          _window(OffscreenOptions(540, 960, "software")),
          _renderer(_window, engine.GetResources(), Fonts()) {
        const auto& view = _window.GetLetterbox().Viewport();
        Engine2D::Screen::SetSize(view.w, view.h);
        _engine.SetRenderer(this);
    }
    ~JourneyWindow() override {
        _engine.SetRenderer(nullptr);
        Engine2D::Screen::SetSize(_screenBefore.first, _screenBefore.second);
    }
    JourneyWindow(const JourneyWindow&) = delete;
    JourneyWindow& operator=(const JourneyWindow&) = delete;

    static constexpr double DRAW_EVERY = 1.0;

    void Draw(Engine2D::SceneGraph& scene) override {
        const double now = _engine.GetTime().UnscaledTime();
        if (frames == 0 || now >= _drawnAt + DRAW_EVERY) {
            _drawnAt = now;
            DrawNow(scene);
        }
    }
    // The screen as it is now, saved to `file` and read back (null when it could not be).
    SavedPicture Screenshot(const std::filesystem::path& file) {
        DrawNow(_engine.GetSceneGraph());
        if (!_window.SavePng(file)) {
            return {nullptr, SDL_FreeSurface};
        }
        KeepForALook(file);
        return LoadPicture(file);
    }

    int frames = 0;

private:
    void DrawNow(Engine2D::SceneGraph& scene) {
        _renderer.Draw(scene);
        _renderer.EndFrame();
        ++frames;
    }
    static std::shared_ptr<const Engine2D::FontSet> Fonts() {
        const auto file = Engine2D::FontLocator::Find(std::nullopt);
        return file ? std::make_shared<const Engine2D::FontSet>(*file) : nullptr;
    }

    Engine2D::Engine& _engine;
    std::pair<std::int32_t, std::int32_t> _screenBefore;
    Engine2D::SdlLibrary _library;
    Engine2D::SdlWindow _window;
    Engine2D::SdlRenderer _renderer;
    double _drawnAt = 0.0;
};

} // namespace SdlTestSupport
