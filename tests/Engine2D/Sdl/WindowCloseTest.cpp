// The program in a window of a virtual X display, closed as a window manager closes it, from the states a
// player meets: just opened (its services still starting), a tile held in a drag, paused, and drawing from
// the stock. Each time the window goes and the program ends: a close left waiting on a service or the
// network fails here; how fast it ends (the goal is half a second) is measured by bench/close_time.sh.
#include "Engine2D/Sdl/VirtualDisplay.h"
#include "support/ScratchFolder.h"

#include <array>
#include <chrono>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
using SdlTestSupport::VirtualDisplay;

// A sanitized program runs several times slower; its close is still checked for being heeded.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int slowdown = 5;
#else
constexpr int slowdown = 1;
#endif
// Far above the goal, so a busy machine never fails it, and below the services' 3 s start-up wait.
constexpr auto closeLimit = 2s * slowdown;
constexpr auto watchLimit = closeLimit + 3s;
constexpr int width = 540;
constexpr int height = 960;

struct State {
    const char* name;
    const char* seed;
    // What the player does before closing, in the window's pixels.
    std::function<void(const VirtualDisplay&, VirtualDisplay::WindowId)> reach;
};

bool Ivory(const std::array<int, 3>& c) {
    return c[0] > 200 && c[1] > 190 && c[2] > 160;
}

void PrintTo(const State& state, std::ostream* out) {
    *out << state.name;
}

// The program, started on the virtual display with its data in a folder of the test's own; killed at the
// end of the test if it is still running.
class Program {
public:
    Program(const VirtualDisplay& display, const TestSupport::ScratchFolder& data, const char* seed)
        : _pid(Start(display, data, seed)) {}
    ~Program() {
        if (_pid > 0) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    pid_t Pid() const { return _pid; }
    struct Closing {
        std::optional<std::chrono::milliseconds> hidden;
        std::optional<std::chrono::milliseconds> ended;
    };
    // How long from now the window takes to leave the screen and the program to end; nothing for what has
    // not happened within the watch.
    Closing Watch(const VirtualDisplay& display, VirtualDisplay::WindowId window) {
        Closing closing;
        const auto asked = std::chrono::steady_clock::now();
        const auto since = [asked] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                         asked);
        };
        while (since() < watchLimit && !closing.ended) {
            if (!closing.hidden && !display.Viewable(window)) {
                closing.hidden = since();
            }
            if (waitpid(_pid, nullptr, WNOHANG) == _pid) {
                _pid = -1;
                closing.ended = since();
                closing.hidden = closing.hidden.value_or(*closing.ended);
            }
            std::this_thread::sleep_for(1ms);
        }
        return closing;
    }

private:
    static pid_t Start(const VirtualDisplay& display, const TestSupport::ScratchFolder& data,
                       const char* seed);

    pid_t _pid;
};

pid_t Program::Start(const VirtualDisplay& display, const TestSupport::ScratchFolder& data,
                     const char* seed) {
    const pid_t child = fork();
    if (child == 0) {
        setenv("DISPLAY", display.Name().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // A sanitizer's leak scan at exit is its own time, not the program's.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        const std::string folder = data.Path().string();
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        // Straight to the table, as the quick start seats a player.
        execl(DOMINOES_PROGRAM, DOMINOES_PROGRAM, "--table", "draw", "--data-dir", folder.c_str(), "--seed",
              seed, "--window", size.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

class WindowClose : public testing::TestWithParam<State> {};

TEST_P(WindowClose, TakesTheWindowAwayAndEndsTheProgram) {
    VirtualDisplay display;
    if (!display.Ready()) {
        GTEST_SKIP() << "no Xvfb to open a virtual display with";
    }
    const TestSupport::ScratchFolder data;
    Program program(display, data, GetParam().seed);
    const auto window = display.WindowOf(program.Pid(), 20s);
    ASSERT_TRUE(window.has_value()) << "the program opened no window";
    GetParam().reach(display, *window);

    ASSERT_TRUE(display.Viewable(*window)) << "the program's window went away by itself";
    display.RequestClose(*window);
    const auto closing = program.Watch(display, *window);
    ASSERT_TRUE(closing.hidden.has_value()) << "the close request was not heeded";
    EXPECT_LE(*closing.hidden, closeLimit) << "the window took " << closing.hidden->count() << " ms to go";
    ASSERT_TRUE(closing.ended.has_value()) << "the program went on after its window closed";
    EXPECT_LE(*closing.ended, closeLimit) << "the program took " << closing.ended->count() << " ms to end";
}

void JustOpened(const VirtualDisplay&, VirtualDisplay::WindowId) {}

// Seed 2 gives the human his turn with a move: his last tile, [5|6], fits the opening [5|5]. The drag
// leaves it in his hold, off its place in the hand.
void HoldingATile(const VirtualDisplay& display, VirtualDisplay::WindowId window) {
    std::this_thread::sleep_for(4s);
    const int x = width * 88 / 100;
    const int y = height * 86 / 100;
    EXPECT_TRUE(Ivory(display.PixelAt(window, x, y))) << "the tile in the hand";
    display.PressAndDrag(window, x, y, width / 2, height / 2);
    // A loaded machine may take its time to show the tile lifted; the close is what is timed.
    const auto giveUp = std::chrono::steady_clock::now() + 3s * slowdown;
    while (Ivory(display.PixelAt(window, x, y)) && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_FALSE(Ivory(display.PixelAt(window, x, y))) << "the tile held up, off its place";
}

void Paused(const VirtualDisplay& display, VirtualDisplay::WindowId window) {
    std::this_thread::sleep_for(2s);
    display.Click(window, 62, 110);
    std::this_thread::sleep_for(500ms);
}

// Seed 5 leaves the human without a move at his first turn: the draw board is open.
void DrawBoardOpen(const VirtualDisplay&, VirtualDisplay::WindowId) {
    std::this_thread::sleep_for(4s);
}

INSTANTIATE_TEST_SUITE_P(
    States, WindowClose,
    testing::Values(State{"JustOpened", "2", JustOpened}, State{"HoldingATile", "2", HoldingATile},
                    State{"Paused", "2", Paused}, State{"DrawBoardOpen", "5", DrawBoardOpen}),
    [](const testing::TestParamInfo<State>& info) { return std::string(info.param.name); });

} // namespace
