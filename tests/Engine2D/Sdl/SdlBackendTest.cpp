// The window backend's frame pump: window events reach the engine's pointer, a closed window ends the run.
#include "Engine2D/Sdl/SdlBackend.h"

#include "Engine2D/Screen.h"
#include "support/OffscreenWindow.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine2D;

// Drives the backend with synthetic events: a test pushes them into SDL's queue, then calls Frame
// or Run, and reads the result from the engine's pointer or from Screen. Nothing reaches the
// engine until a frame has run, so the checks follow Frame. The screen size is shared static state
// that a living backend sets and its destruction puts back, so tests keep their backend in a local
// scope.
SDL_Event MouseButton(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    return event;
}

TEST(SdlBackend, MouseEventsReachThePointerInPicturePixels) {
    SdlBackend backend(SdlTestSupport::OffscreenOptions(800, 960));
    EXPECT_EQ(Screen::width(), 540) << "the engine sees the letterboxed picture";
    EXPECT_EQ(Screen::height(), 960);
    SDL_Event press = MouseButton(SDL_MOUSEBUTTONDOWN, 400, 300);
    SDL_PushEvent(&press);
    ASSERT_TRUE(backend.Frame());
    EXPECT_TRUE(backend.GetEngine().GetPointerInput().IsPressed());
    // The picture is 540 wide in an 800 wide window, leaving bars of (800 - 540) / 2 = 130. Window
    // x 400 therefore becomes 400 - 130 = 270, and y is unchanged as the height fits exactly.
    EXPECT_EQ(backend.GetEngine().GetPointerInput().Position(), (Vector2{270.0F, 300.0F}));
    SDL_Event release = MouseButton(SDL_MOUSEBUTTONUP, 400, 300);
    SDL_PushEvent(&release);
    ASSERT_TRUE(backend.Frame());
    EXPECT_FALSE(backend.GetEngine().GetPointerInput().IsPressed());
}

TEST(SdlBackend, ResizedWindowIsFittedAgain) {
    SdlBackend backend(SdlTestSupport::OffscreenOptions());
    SDL_SetWindowSize(backend.Window().Window(), 1280, 720);
    ASSERT_TRUE(backend.Frame());
    EXPECT_EQ(Screen::width(), 405);
    EXPECT_EQ(Screen::height(), 720);
    // The 9:16 picture is 720 * 9 / 16 = 405 wide, and (1280 - 405) / 2 = 437.5 is cut to 437.
    EXPECT_EQ(backend.Window().GetLetterbox().Viewport().x, 437);
}

TEST(SdlBackend, ClosingTheWindowEndsTheRunCleanly) {
    SdlBackend backend(SdlTestSupport::OffscreenOptions());
    int frames = 0;
    backend.GetEngine().AddDispatchPump([&] {
        if (++frames == 3) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    });
    EXPECT_EQ(backend.Run({}), 0);
    // Quit is pushed during the third frame, so a count of 3 shows that no fourth one started.
    EXPECT_EQ(frames, 3);
}

TEST(SdlBackend, ScreenSizeIsRestoredWhenTheWindowGoes) {
    {
        SdlBackend backend(SdlTestSupport::OffscreenOptions(400, 400));
        // A 400 high square window fits a picture of 400 * 9 / 16 = 225.
        EXPECT_EQ(Screen::width(), 225);
    }
    EXPECT_EQ(Screen::width(), Screen::DefaultWidth);
}

} // namespace
