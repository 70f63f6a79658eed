// A virtual X display of the test's own (Xvfb on the first free display number) and a client of it that
// finds a program's window, presses and drags in it, and asks it to close as a window manager does.
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>

struct _XDisplay;

namespace SdlTestSupport {

class VirtualDisplay {
public:
    // An X window id; Xlib's own names stay out of the tests, whose own they would clash with.
    using WindowId = unsigned long;

    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool Ready() const { return _client != nullptr; }
    // ":N", for DISPLAY.
    const std::string& Name() const { return *_name; }

    // The viewable top-level window of process `pid`, once it has one.
    std::optional<WindowId> WindowOf(pid_t pid, std::chrono::milliseconds limit) const;
    bool Viewable(WindowId window) const;
    // What a window manager sends when the player closes the window.
    void RequestClose(WindowId window) const;
    // The left button pressed at a window point and the pointer moved on, held (through the server's test
    // extension, as a real pointer).
    void PressAndDrag(WindowId window, int x, int y, int toX, int toY) const;
    void Click(WindowId window, int x, int y) const;
    // Red, green and blue of a window pixel as the server shows it (a 24-bit screen).
    std::array<int, 3> PixelAt(WindowId window, int x, int y) const;

private:
    std::optional<WindowId> FindViewable(pid_t pid) const;
    void MovePointer(WindowId window, int x, int y) const;

    pid_t _server = -1;
    std::optional<std::string> _name;
    _XDisplay* _client = nullptr;
};

} // namespace SdlTestSupport
