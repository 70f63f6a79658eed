// Mouse and touch unification for the window backend.
#include "Engine2D/Sdl/PointerEventTranslator.h"

namespace Engine2D {

// Funnels mouse and finger events into one press, move and release sequence. Begin claims the
// pointer by storing which source, and which finger, went down; Continue lets through only that
// holder's events and gives the pointer up on release. Both expect window points, so finger
// positions pass through FingerPoint first, and both convert to screen pixels through the
// letterbox.
std::optional<PointerEvent> PointerEventTranslator::Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Touches arrive a second time as synthesised mouse events; the finger events already count.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
            return std::nullopt;
        }
        const Vector2 point{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
        return event.type == SDL_MOUSEBUTTONDOWN ? Begin(Source::Mouse, 0, point)
                                                 : Continue(Source::Mouse, 0, point, PointerPhase::Release);
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            return std::nullopt;
        }
        return Continue(Source::Mouse, 0,
                        {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)},
                        PointerPhase::Move);
    case SDL_FINGERDOWN:
        return Begin(Source::Finger, event.tfinger.fingerId, FingerPoint(event.tfinger));
    case SDL_FINGERMOTION:
        return Continue(Source::Finger, event.tfinger.fingerId, FingerPoint(event.tfinger),
                        PointerPhase::Move);
    case SDL_FINGERUP:
        return Continue(Source::Finger, event.tfinger.fingerId, FingerPoint(event.tfinger),
                        PointerPhase::Release);
    default:
        return std::nullopt;
    }
}

// A refused press does not change the holder, so the moves and the release that follow it are
// dropped by Continue as well.
std::optional<PointerEvent> PointerEventTranslator::Begin(Source source, SDL_FingerID finger,
                                                          Vector2 windowPoint) {
    if (_source != Source::None || !_letterbox->IsInside(windowPoint)) {
        return std::nullopt;
    }
    _source = source;
    _finger = finger;
    return PointerEvent{PointerPhase::Press, _letterbox->ToScreen(windowPoint), 0};
}

std::optional<PointerEvent> PointerEventTranslator::Continue(Source source, SDL_FingerID finger,
                                                             Vector2 windowPoint, PointerPhase phase) {
    // A mouse hovering with no button down also stops here, since the source is then None.
    if (_source != source || (source == Source::Finger && finger != _finger)) {
        return std::nullopt;
    }
    // Cleared before the event is returned, so IsPressed is already false when the caller handles
    // the release.
    if (phase == PointerPhase::Release) {
        _source = Source::None;
    }
    return PointerEvent{phase, _letterbox->ToScreen(windowPoint), 0};
}

Vector2 PointerEventTranslator::FingerPoint(const SDL_TouchFingerEvent& finger) const {
    // SDL gives finger positions as fractions of the window: 0.5 across a window 400 points wide
    // becomes 200, the unit mouse events use.
    const Vector2 size = _letterbox->WindowSize();
    return {finger.x * size.x, finger.y * size.y};
}

} // namespace Engine2D
