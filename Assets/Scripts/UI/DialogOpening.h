// Opening one dialog from another: on the canvas the opener lies on, and the two video notices.
#pragma once

namespace Engine2D {
class Canvas;
class Component;
} // namespace Engine2D

class Dialog;

namespace Dominoes::UI {

class DialogOpening {
public:
    // The canvas `component`'s object lies on, or null.
    static Engine2D::Canvas* CanvasOf(const Engine2D::Component& component);
    // Shows `dialog` (may be null) on `canvas` at order 0; one with no canvas to go on is destroyed, with a
    // log line, rather than left outside the screen.
    static void ShowOn(Dialog* dialog, Engine2D::Canvas* canvas);
    // The no-advertisement notice when `noVideo`, else the watch-failed one.
    static void ShowVideoNotice(bool noVideo, Engine2D::Canvas* canvas);
};

} // namespace Dominoes::UI
