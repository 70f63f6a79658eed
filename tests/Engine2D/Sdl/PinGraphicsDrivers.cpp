// Keeps the GL driver libraries loaded for the whole test run. They free nothing before they are
// unloaded, so every closed window would otherwise count as a leak; kept loaded, their memory stays
// reachable and the leak checker reports only the game's own.
#include <SDL.h>
#include <cstring>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

namespace {

int Pin(dl_phdr_info* info, std::size_t, void*) {
    if (info->dlpi_name != nullptr && *info->dlpi_name != '\0') {
        // Taken on purpose and never given back: that is what keeps the library mapped.
        dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
    return 0;
}

int OpenGlIndex() {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, "opengl") == 0) {
            return i;
        }
    }
    return -1;
}

class PinGraphicsDrivers : public testing::Environment {
public:
    void SetUp() override {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            return;
        }
        SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
        SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, OpenGlIndex(), 0) : nullptr;
        dl_iterate_phdr(Pin, nullptr);
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

[[maybe_unused]] testing::Environment* const registered =
    testing::AddGlobalTestEnvironment(new PinGraphicsDrivers);

} // namespace
