// Turns SDL mouse and touch events into the engine's pointer events: one pointer, whether a mouse
// button or the first finger down, in screen pixels of the letterboxed picture.
#pragma once

#include "Engine2D/PointerEvent.h"
#include "Engine2D/Sdl/Letterbox.h"

#include <SDL.h>
#include <optional>

namespace Engine2D {

class PointerEventTranslator {
public:
    explicit PointerEventTranslator(const Letterbox& letterbox) : _letterbox(&letterbox) {}

    // The pointer event `event` stands for, if any. A press over a letterbox bar is ignored; once
    // pressed, moves and the release are delivered even off the picture (pulled onto its edge).
    // While a finger is down other fingers and the mouse are ignored, and the reverse.
    std::optional<PointerEvent> Translate(const SDL_Event& event);

    bool IsPressed() const { return _source != Source::None; }

private:
    enum class Source {
        None,
        Mouse,
        Finger
    };
    std::optional<PointerEvent> Begin(Source source, SDL_FingerID finger, Vector2 windowPoint);
    std::optional<PointerEvent> Continue(Source source, SDL_FingerID finger, Vector2 windowPoint,
                                         PointerPhase phase);
    Vector2 FingerPoint(const SDL_TouchFingerEvent& finger) const;

    const Letterbox* _letterbox;
    Source _source = Source::None;
    SDL_FingerID _finger = 0;
};

} // namespace Engine2D
