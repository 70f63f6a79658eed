// The window's frame pump: events, the engine's frame, screenshot, present, pacing.
#include "Engine2D/Sdl/SdlBackend.h"

#include "Engine2D/ApplicationFocus.h"
#include "Engine2D/Log.h"
#include "Engine2D/Screen.h"
#include "Engine2D/Sdl/FontLocator.h"
#include "Engine2D/Sdl/SdlTextMeasurer.h"
#include "Engine2D/ShutdownSignals.h"
#include "Engine2D/Ui/Text.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace Engine2D {

namespace {

void PublishScreenSize(const SdlWindow& window) {
    const PixelRect& view = window.GetLetterbox().Viewport();
    Screen::SetSize(view.w, view.h);
}

// The window system may have dropped what the window showed: it must be painted again.
bool LosesContents(Uint8 windowEvent) {
    return windowEvent == SDL_WINDOWEVENT_EXPOSED || windowEvent == SDL_WINDOWEVENT_SHOWN ||
           windowEvent == SDL_WINDOWEVENT_RESTORED;
}

} // namespace

SdlBackend::SdlBackend(const WindowOptions& window, Resources resources,
                       const std::optional<std::string>& fontSetting, std::unique_ptr<IClock> clock)
    : _window(window), _fonts(OpenFonts(fontSetting)),
      _engine(std::make_unique<Engine>(clock ? std::move(clock) : std::make_unique<SteadyClock>(),
                                       std::move(resources))),
      _renderer(std::make_unique<SdlRenderer>(_window, _engine->GetResources(), _fonts)),
      _pointer(_window.GetLetterbox()) {
    PublishScreenSize(_window);
    if (_fonts) {
        Text::SetMeasurer(std::make_shared<SdlTextMeasurer>(_fonts));
    }
    _engine->SetRenderer(_renderer.get());
    // Typed text reaches the game as UTF-8 whatever the keyboard layout; only a focused field takes it.
    SDL_StartTextInput();
    Log::Info("Window open: " + std::to_string(window.width) + "x" + std::to_string(window.height) +
              " drawn by " + _window.DriverName());
}

SdlBackend::~SdlBackend() {
    _engine->SetRenderer(nullptr);
    _engine.reset();
    // Texts measured after the window is gone must not reach its fonts.
    Text::SetMeasurer(nullptr);
    Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight);
}

std::shared_ptr<const FontSet> SdlBackend::OpenFonts(const std::optional<std::string>& setting) {
    const auto file = FontLocator::Find(setting);
    if (!file) {
        Log::Error("No font found (fontconfig knows none); texts are not drawn");
        return nullptr;
    }
    try {
        return std::make_shared<FontSet>(*file);
    } catch (const std::runtime_error& failure) {
        Log::Error(std::string(failure.what()) + "; texts are not drawn");
        return nullptr;
    }
}

void SdlBackend::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT ||
        (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
        _quit = true;
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        _window.Refit();
        PublishScreenSize(_window);
        _renderer->Invalidate();
    } else if (event.type == SDL_TEXTINPUT) {
        _engine->GetTextInput().Push({TextInputEvent::Kind::Text, event.text.text});
    } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_BACKSPACE) {
        _engine->GetTextInput().Push({TextInputEvent::Kind::Backspace, {}});
    } else if (event.type == SDL_KEYDOWN &&
               (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)) {
        _engine->GetTextInput().Push({TextInputEvent::Kind::Return, {}});
    } else if (event.type == SDL_WINDOWEVENT) {
        if (LosesContents(event.window.event)) {
            _renderer->Invalidate();
        }
        HandleFocus(event.window.event);
    } else if (const auto pointer = _pointer.Translate(event)) {
        _engine->GetPointerInput().Push(*pointer);
    }
}

// A window brought back from the task bar, or clicked into, is the app returning to the foreground.
void SdlBackend::HandleFocus(std::uint8_t windowEvent) {
    if (windowEvent == SDL_WINDOWEVENT_FOCUS_GAINED || windowEvent == SDL_WINDOWEVENT_RESTORED) {
        ApplicationFocus::Notify(true);
    } else if (windowEvent == SDL_WINDOWEVENT_FOCUS_LOST || windowEvent == SDL_WINDOWEVENT_MINIMIZED) {
        ApplicationFocus::Notify(false);
    }
}

bool SdlBackend::Frame() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        HandleEvent(event);
    }
    if (_quit) {
        return false;
    }
    _engine->Frame();
    return true;
}

void SdlBackend::Present() {
    if (!_renderer->Painted()) {
        return;
    }
    _window.Present();
    _renderer->EndFrame();
}

bool SdlBackend::SavePng(const std::filesystem::path& file) {
    // After a present the buffer drawn into holds an older picture, or none.
    _renderer->Repaint();
    return _window.SavePng(file);
}

int SdlBackend::Run(const SdlRunOptions& options) {
    using Clock = std::chrono::steady_clock;
    const auto still =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(STILL_FRAME_SECONDS));
    auto nextFrame = Clock::now();
    int stillFrames = 0;
    while (!ShutdownSignals::Requested() && Frame()) {
        const std::int32_t rate = _engine->TargetFrameRate();
        const auto target = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(rate > 0 ? 1.0 / rate : 0.0));
        // Unscaled, so a game paused at time scale 0 still gets its picture taken.
        if (options.screenshot && _engine->GetTime().UnscaledTime() >= options.afterSeconds &&
            _renderer->HasPicture()) {
            const bool saved = SavePng(*options.screenshot);
            if (saved) {
                Log::Info("Screenshot saved to \"" + options.screenshot->string() + "\"");
            }
            return saved ? 0 : SCREENSHOT_FAILED_STATUS;
        }
        stillFrames = _renderer->Painted() ? 0 : stillFrames + 1;
        Present();
        // Vsync usually holds the pace already; without it (offscreen, some drivers) this does. A frame
        // that ran late starts the schedule afresh rather than rushing to catch up.
        if (stillFrames < STILL_AFTER_FRAMES) {
            nextFrame = std::max(nextFrame + target, Clock::now());
            std::this_thread::sleep_until(nextFrame);
            continue;
        }
        // Nothing on screen has changed for a while (a paused table, a menu at rest): frames come less
        // often, and at once when the player touches the window.
        nextFrame = std::max(nextFrame + std::max(target, still), Clock::now());
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(nextFrame - Clock::now());
        if (wait.count() > 0) {
            SDL_WaitEventTimeout(nullptr, static_cast<int>(wait.count()));
        }
    }
    // Gone from the screen at once: what the program still does before it ends is no longer the player's.
    SDL_HideWindow(_window.Window());
    if (ShutdownSignals::Requested()) {
        Log::Info("Closing the window on " + ShutdownSignals::Name(ShutdownSignals::Received()));
    } else {
        Log::Info("Window closed");
    }
    return 0;
}

} // namespace Engine2D
