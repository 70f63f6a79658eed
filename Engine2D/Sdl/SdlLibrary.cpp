// SDL start-up and shut-down in one place, so a failure leaves nothing half started.
#include "Engine2D/Sdl/SdlLibrary.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace Engine2D {

SdlLibrary::SdlLibrary() {
    // A phone has no mouse; a desktop's touch screen must not be seen twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The program catches the stop signals itself (SIGHUP too), for the window and headless alike.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The software renderer's window surface goes to the screen directly: through a hidden GL renderer it
    // would bring a whole GL driver (and its threads and memory) along to copy one picture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw SdlUnavailableError("no display to open a window on (" + LastError() + ")");
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        const std::string reason = IMG_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw SdlUnavailableError("the PNG reader did not start (" + reason + ")");
    }
    if (TTF_Init() != 0) {
        const std::string reason = TTF_GetError();
        IMG_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw SdlUnavailableError("the font renderer did not start (" + reason + ")");
    }
}

SdlLibrary::~SdlLibrary() {
    TTF_Quit();
    IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::string SdlLibrary::LastError() {
    const char* error = SDL_GetError();
    return error != nullptr && *error != '\0' ? error : "no reason given";
}

} // namespace Engine2D
