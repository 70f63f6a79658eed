// Xvfb started and stopped, and the X requests a window manager and a pointer would make.
#include "Engine2D/Sdl/VirtualDisplay.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace SdlTestSupport {

namespace {

// Starts an Xvfb child process, learns its display number through a pipe and opens a client
// connection to it, through which the other methods work. Windows are found by polling the root's
// children for a matching process id. Closing is asked for with a client message, while presses
// and motion go through the XTest extension. The connection has to be open before a window method
// is called, which callers check with Ready().
std::optional<std::string> ReadDisplayNumber(int fd) {
    std::string number;
    pollfd waiting{fd, POLLIN, 0};
    char c = 0;
    // The ten seconds apply to each byte. End of file, as when the server could not be started,
    // makes read return 0 and ends the loop at once.
    while (poll(&waiting, 1, 10000) == 1 && read(fd, &c, 1) == 1 && c != '\n') {
        number += c;
    }
    // "99" followed by a newline becomes ":99".
    return number.empty() ? std::nullopt : std::optional<std::string>(":" + number);
}

// Xlib ends the process on a protocol error by default; a test goes on and sees what the program did.
int KeepGoing(Display*, XErrorEvent* error) {
    std::fprintf(stderr, "X error %d on request %d\n", error->error_code, error->request_code);
    return 0;
}

} // namespace

VirtualDisplay::VirtualDisplay() {
    XSetErrorHandler(KeepGoing);
    int fds[2];
    if (pipe(fds) != 0) {
        return;
    }
    _server = fork();
    if (_server == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        // Reached only if exec failed; _exit skips the exit handlers and stdio buffers copied from
        // the test process.
        _exit(127);
    }
    // The parent's copy of the write end must go, or a server that dies early would never show as
    // end of file.
    close(fds[1]);
    _name = ReadDisplayNumber(fds[0]);
    close(fds[0]);
    if (_name) {
        _client = XOpenDisplay(_name->c_str());
    }
}

VirtualDisplay::~VirtualDisplay() {
    // The client disconnects while the server still runs, since Xlib ends the process when a
    // connection breaks.
    if (_client != nullptr) {
        XCloseDisplay(_client);
    }
    // The pid is -1 when nothing was started, and kill(-1) would signal every process it may.
    if (_server > 0) {
        kill(_server, SIGTERM);
        waitpid(_server, nullptr, 0);
    }
}

std::optional<VirtualDisplay::WindowId> VirtualDisplay::WindowOf(pid_t pid,
                                                                 std::chrono::milliseconds limit) const {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        if (const auto found = FindViewable(pid)) {
            return found;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::nullopt;
}

bool VirtualDisplay::Viewable(WindowId window) const {
    XWindowAttributes attributes{};
    // A destroyed window makes the call return 0, its error going to KeepGoing, so a window that
    // is gone counts as not viewable.
    return XGetWindowAttributes(_client, window, &attributes) != 0 && attributes.map_state == IsViewable;
}

void VirtualDisplay::RequestClose(WindowId window) const {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(_client, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(_client, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    XSendEvent(_client, window, False, NoEventMask, &event);
    XSync(_client, False);
}

void VirtualDisplay::PressAndDrag(WindowId window, int x, int y, int toX, int toY) const {
    MovePointer(window, x, y);
    XTestFakeButtonEvent(_client, Button1, True, CurrentTime);
    XSync(_client, False);
    constexpr int steps = 5;
    for (int i = 1; i <= steps; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        // Multiplying before dividing makes the last step land exactly on the target: from x 475
        // to 270 the steps are 434, 393, 352, 311, 270. The button stays down afterwards.
        MovePointer(window, x + (toX - x) * i / steps, y + (toY - y) * i / steps);
    }
}

void VirtualDisplay::Click(WindowId window, int x, int y) const {
    MovePointer(window, x, y);
    XTestFakeButtonEvent(_client, Button1, True, CurrentTime);
    XTestFakeButtonEvent(_client, Button1, False, CurrentTime);
    XSync(_client, False);
}

std::optional<VirtualDisplay::WindowId> VirtualDisplay::FindViewable(pid_t pid) const {
    const Atom pidAtom = XInternAtom(_client, "_NET_WM_PID", False);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::optional<WindowId> found;
    if (XQueryTree(_client, DefaultRootWindow(_client), &root, &parent, &children, &count) == 0) {
        return found;
    }
    for (unsigned int i = 0; i < count && !found; ++i) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(_client, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                               &items, &after, &data) == Success &&
            data != nullptr) {
            // Xlib returns 32-bit property items as longs, whatever a long's size.
            if (items == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid &&
                Viewable(children[i])) {
                found = children[i];
            }
            XFree(data);
        }
    }
    XFree(children);
    return found;
}

std::array<int, 3> VirtualDisplay::PixelAt(WindowId window, int x, int y) const {
    XImage* image = XGetImage(_client, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) {
        // No real colour has negative parts, so callers can tell a failed read.
        return {-1, -1, -1};
    }
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    // 0x0D4D29 gives 13, 77, 41.
    return {static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
            static_cast<int>(pixel & 0xFF)};
}

// The real pointer, through the server, as a person's hand moves it: the program sees it enter the window.
void VirtualDisplay::MovePointer(WindowId window, int x, int y) const {
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    // XTest moves the pointer in root coordinates, so the window point is translated first.
    XTranslateCoordinates(_client, window, DefaultRootWindow(_client), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(_client, -1, rootX, rootY, CurrentTime);
    XSync(_client, False);
}

} // namespace SdlTestSupport
