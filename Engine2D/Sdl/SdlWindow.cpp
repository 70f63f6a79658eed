// Window and renderer creation, fitting, presenting and saving the picture.
#include "Engine2D/Sdl/SdlWindow.h"

#include "Engine2D/Log.h"
#include "Engine2D/Sdl/DriverLibraries.h"
#include "Engine2D/Sdl/SdlLibrary.h"
#include "Engine2D/Sdl/TextureCache.h"

#include <SDL_image.h>
#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Engine2D {

namespace {
// The letterbox bars: darker than any table colour so the picture's edge reads as the phone's edge.
constexpr SDL_Color BarColor{12, 14, 18, 255};
constexpr int MinimumWidth = 180;
constexpr int MinimumHeight = 320;
} // namespace

SdlWindow::SdlWindow(const WindowOptions& options) {
    if (options.width <= 0 || options.height <= 0) {
        throw std::invalid_argument("the window needs a positive size");
    }
    // Hidden until it has a picture: the renderer may make the window anew, and an empty window would
    // flash up first.
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (_window == nullptr) {
        throw SdlUnavailableError("no window could be opened (" + SdlLibrary::LastError() + ")");
    }
    SDL_SetWindowMinimumSize(_window, MinimumWidth, MinimumHeight);
    _renderer = CreateRenderer(options);
    if (_renderer == nullptr) {
        const std::string reason = SdlLibrary::LastError();
        SDL_DestroyWindow(_window);
        throw SdlUnavailableError("no renderer for the window (" + reason + ")");
    }
    _premultiplied = SDL_SetRenderDrawBlendMode(_renderer, TextureCache::PremultipliedBlendMode()) == 0;
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    Refit();
}

SdlWindow::~SdlWindow() {
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
}

SDL_Renderer* SdlWindow::CreateRenderer(const WindowOptions& options) {
    int index = -1;
    for (int i = 0; !options.renderDriver.empty() && i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && options.renderDriver == info.name) {
            index = i;
        }
    }
    if (!options.renderDriver.empty() && index < 0) {
        SDL_SetError("render driver \"%s\" is not available", options.renderDriver.c_str());
        return nullptr;
    }
    const Uint32 flags = options.vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0U;
    const auto before = DriverLibraries::Loaded();
    SDL_Renderer* renderer = SDL_CreateRenderer(_window, index, flags);
    // Some drivers refuse vsync; the frame pacing still holds 60 frames per second.
    if (renderer == nullptr && flags != 0U) {
        renderer = SDL_CreateRenderer(_window, index, 0);
    }
    DriverLibraries::KeepLoadedSince(before);
    return renderer;
}

std::string SdlWindow::DriverName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(_renderer, &info) == 0 ? info.name : "unknown";
}

void SdlWindow::Refit() {
    int outputWidth = 0;
    int outputHeight = 0;
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetRendererOutputSize(_renderer, &outputWidth, &outputHeight);
    SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
    _letterbox.Resize(outputWidth, outputHeight, windowWidth, windowHeight);
}

void SdlWindow::BeginFrame(Color background) {
    const auto channel = [](float value) {
        return static_cast<Uint8>(std::clamp(value, 0.0F, 1.0F) * 255.0F + 0.5F);
    };
    const PixelRect& view = _letterbox.Viewport();
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(_renderer, &outputWidth, &outputHeight);
    SDL_RenderSetViewport(_renderer, nullptr);
    SDL_RenderSetClipRect(_renderer, nullptr);
    // Every clear is a pass over the whole picture for the software renderer: bars only when there are any.
    const bool bars = view.w != outputWidth || view.h != outputHeight;
    if (bars) {
        SDL_SetRenderDrawColor(_renderer, BarColor.r, BarColor.g, BarColor.b, BarColor.a);
        SDL_RenderClear(_renderer);
    }
    const SDL_Rect viewport{view.x, view.y, view.w, view.h};
    SDL_RenderSetViewport(_renderer, &viewport);
    SDL_SetRenderDrawColor(_renderer, channel(background.r), channel(background.g), channel(background.b),
                           255);
    if (bars) {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(_renderer, nullptr);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    } else {
        SDL_RenderClear(_renderer);
    }
}

void SdlWindow::Present() {
    SDL_RenderPresent(_renderer);
    if (!_shown) {
        SDL_ShowWindow(_window);
        _shown = true;
    }
}

bool SdlWindow::SavePng(const std::filesystem::path& file) const {
    const PixelRect& view = _letterbox.Viewport();
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, view.w, view.h, 32, SDL_PIXELFORMAT_ABGR8888), SDL_FreeSurface);
    // The area is in output pixels (SDL only intersects it with the viewport).
    const SDL_Rect area{view.x, view.y, view.w, view.h};
    if (!surface || SDL_RenderReadPixels(_renderer, &area, SDL_PIXELFORMAT_ABGR8888, surface->pixels,
                                         surface->pitch) != 0) {
        Log::Error("The screenshot could not be read from the renderer: " + SdlLibrary::LastError());
        return false;
    }
    // The picture is opaque; whatever alpha the back buffer kept must not show through in the file.
    auto* pixels = static_cast<Uint8*>(surface->pixels);
    for (int y = 0; y < view.h; ++y) {
        for (int x = 0; x < view.w; ++x) {
            pixels[y * surface->pitch + x * 4 + 3] = 255;
        }
    }
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        Log::Error("The screenshot could not be saved to \"" + file.string() + "\": " + IMG_GetError());
        return false;
    }
    return true;
}

} // namespace Engine2D
