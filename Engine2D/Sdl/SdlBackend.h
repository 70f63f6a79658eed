// The window backend: SDL started, a window, its renderer and an engine on the steady clock, run at the
// engine's target frame rate until the window is closed (or a screenshot is taken).
#pragma once

#include "Engine2D/Engine.h"
#include "Engine2D/Sdl/FontSet.h"
#include "Engine2D/Sdl/PointerEventTranslator.h"
#include "Engine2D/Sdl/SdlLibrary.h"
#include "Engine2D/Sdl/SdlRenderer.h"
#include "Engine2D/Sdl/SdlWindow.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Engine2D {

struct SdlRunOptions {
    // Saved after `afterSeconds` of game time (ignoring the time scale), then the run ends.
    std::optional<std::filesystem::path> screenshot;
    double afterSeconds = 0.0;
};

class SdlBackend {
public:
    // After this many frames that painted nothing, frames come at most every STILL_FRAME_SECONDS.
    static constexpr int STILL_AFTER_FRAMES = 30;
    static constexpr double STILL_FRAME_SECONDS = 1.0 / 20.0;
    // Exit status when the screenshot could not be saved.
    static constexpr int SCREENSHOT_FAILED_STATUS = 1;

    // Throws SdlUnavailableError when there is no display. `fontSetting` names another font (a file or
    // a family); without any usable font the game runs with its texts left out, and says so. The engine
    // runs on the steady clock unless given another (a test's virtual clock, advanced frame by frame).
    explicit SdlBackend(const WindowOptions& window, Resources resources = Resources(),
                        const std::optional<std::string>& fontSetting = std::nullopt,
                        std::unique_ptr<IClock> clock = nullptr);
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    Engine& GetEngine() { return *_engine; }
    SdlWindow& Window() { return _window; }
    SdlRenderer& Renderer() { return *_renderer; }

    // Frames until the window closes or the screenshot is saved; the exit status (0 when all went well).
    int Run(const SdlRunOptions& options);
    // Window events, one engine frame (with drawing, when the picture changed), but no presenting. False
    // once the window closed.
    bool Frame();
    // Shows the frame's picture, when it painted one.
    void Present();
    // The picture on screen, as a PNG. Returns false (and logs why) on failure.
    bool SavePng(const std::filesystem::path& file);

private:
    void HandleEvent(const SDL_Event& event);
    static void HandleFocus(std::uint8_t windowEvent);
    static std::shared_ptr<const FontSet> OpenFonts(const std::optional<std::string>& setting);

    SdlLibrary _library;
    SdlWindow _window;
    std::shared_ptr<const FontSet> _fonts;
    std::unique_ptr<Engine> _engine;
    // Draws with the engine's resources, so it is made after the engine.
    std::unique_ptr<SdlRenderer> _renderer;
    PointerEventTranslator _pointer;
    bool _quit = false;
};

} // namespace Engine2D
