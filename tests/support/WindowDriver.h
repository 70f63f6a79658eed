// Drives a window test's backend as a player's run does: frames on the steady clock (or a virtual one
// moved on a frame's time before each), and a left mouse button pressed, moved and released through
// SDL's event queue, so input takes the real path.
#pragma once

#include "Engine2D/Clock.h"
#include "Engine2D/Sdl/SdlBackend.h"
#include "Engine2D/Vector2.h"

#include <SDL.h>
#include <functional>
#include <gtest/gtest.h>

namespace SdlTestSupport {

class WindowDriver {
public:
    // `patience`: the seconds FramesUntil waits, on the backend's clock. With `clock`, every frame first
    // moves it on by `frameSeconds`.
    WindowDriver(Engine2D::SdlBackend& backend, double patience, Engine2D::VirtualClock* clock = nullptr,
                 double frameSeconds = 0.0)
        : _backend(backend), _patience(patience), _clock(clock), _frameSeconds(frameSeconds) {}

    void Frame() {
        if (_clock != nullptr) {
            _clock->Advance(_frameSeconds);
        }
        ASSERT_TRUE(_backend.Frame());
        _backend.Present();
    }
    bool FramesUntil(const std::function<bool()>& done) {
        const double until = Now() + _patience;
        while (!done()) {
            if (Now() > until) {
                return false;
            }
            Frame();
        }
        return true;
    }
    void FramesFor(double seconds) {
        const double until = Now() + seconds;
        FramesUntil([&] { return Now() >= until; });
    }

    static void Push(Uint32 type, Engine2D::Vector2 at) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = static_cast<int>(at.x);
            event.motion.y = static_cast<int>(at.y);
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = static_cast<int>(at.x);
            event.button.y = static_cast<int>(at.y);
        }
        SDL_PushEvent(&event);
    }
    // A press and release at one point, a frame each.
    void Click(Engine2D::Vector2 at) {
        Push(SDL_MOUSEBUTTONDOWN, at);
        Frame();
        Push(SDL_MOUSEBUTTONUP, at);
        Frame();
    }
    // A finger's swipe from `from` by `by`, in six steps, one frame each.
    void Drag(Engine2D::Vector2 from, Engine2D::Vector2 by) {
        constexpr int steps = 6;
        Push(SDL_MOUSEBUTTONDOWN, from);
        Frame();
        for (int step = 1; step <= steps; ++step) {
            Push(SDL_MOUSEMOTION, from + by * (static_cast<float>(step) / steps));
            Frame();
        }
        Push(SDL_MOUSEBUTTONUP, from + by);
        Frame();
    }

private:
    double Now() { return _backend.GetEngine().GetTime().UnscaledTime(); }

    Engine2D::SdlBackend& _backend;
    double _patience;
    Engine2D::VirtualClock* _clock;
    double _frameSeconds;
};

} // namespace SdlTestSupport
