// The kept picture: made at the picture's size, painted in parts, copied into the window.
#include "Engine2D/Sdl/WindowCanvas.h"

#include "Engine2D/Log.h"
#include "Engine2D/Sdl/SdlLibrary.h"

#include <algorithm>
#include <cmath>

namespace Engine2D {

namespace {

// Keeps the frame's picture in a render-target texture, so a frame can repaint just a part of it.
// Begin has Fit match the texture to the letterbox viewport, directs drawing to it and clears the
// area to paint; Show then points the renderer back at the window and copies the texture in.
// Without a canvas, Begin prepares the window directly and Show does nothing.
Uint8 ColourChannel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255.0F));
}

} // namespace

WindowCanvas::~WindowCanvas() {
    if (_texture != nullptr) {
        SDL_DestroyTexture(_texture);
    }
}

bool WindowCanvas::Fit() {
    const PixelRect& view = _window->GetLetterbox().Viewport();
    // True means the earlier picture is still there, the one case in which Begin may paint just a
    // part.
    if (_texture != nullptr && _width == view.w && _height == view.h) {
        return true;
    }
    if (_texture != nullptr) {
        SDL_DestroyTexture(_texture);
    }
    // SDL refuses textures of zero size, hence the minimum of 1; the fields below keep the real
    // view size for the comparison above.
    _texture = SDL_CreateTexture(_window->Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                 std::max(view.w, 1), std::max(view.h, 1));
    _width = view.w;
    _height = view.h;
    if (_texture == nullptr) {
        Log::Warning("The picture is painted whole every frame: no canvas (" + SdlLibrary::LastError() + ")");
        return false;
    }
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(_texture, SDL_ScaleModeNearest);
    // False on success too: a new texture holds no picture yet, so the whole of it must be
    // painted.
    return false;
}

std::optional<Rect> WindowCanvas::Begin(Color background, const std::optional<Rect>& area) {
    const bool kept = Fit();
    SDL_Renderer* renderer = _window->Renderer();
    const Rect whole{0.0F, 0.0F, static_cast<float>(_width), static_cast<float>(_height)};
    _onCanvas = _texture != nullptr && SDL_SetRenderTarget(renderer, _texture) == 0;
    if (!_onCanvas) {
        _window->BeginFrame(background);
        return std::nullopt;
    }
    const Rect paint = kept && area ? area->Intersect(whole) : whole;
    const int x0 = static_cast<int>(std::floor(paint.x));
    const int y0 = static_cast<int>(std::floor(paint.y));
    // Rounds outwards to whole pixels: x 10.4 with width 5.2 ends at 15.6, so pixels 10 up to 16
    // are cleared, 6 wide.
    const SDL_Rect pixels{x0, y0, static_cast<int>(std::ceil(paint.x + paint.width)) - x0,
                          static_cast<int>(std::ceil(paint.y + paint.height)) - y0};
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, ColourChannel(background.r), ColourChannel(background.g),
                           ColourChannel(background.b), 255);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer, &pixels);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // The widened area is returned, not the requested one, so that the caller repaints all that
    // was just cleared.
    return Rect{static_cast<float>(pixels.x), static_cast<float>(pixels.y), static_cast<float>(pixels.w),
                static_cast<float>(pixels.h)};
}

void WindowCanvas::Show() {
    if (!_onCanvas) {
        return;
    }
    SDL_Renderer* renderer = _window->Renderer();
    // Must come before BeginFrame, whose viewport and clearing would otherwise land on the canvas.
    SDL_SetRenderTarget(renderer, nullptr);
    _window->BeginFrame();
    // With no target rectangle the copy fills the viewport, which BeginFrame has set to the
    // picture area.
    SDL_RenderCopy(renderer, _texture, nullptr, nullptr);
}

} // namespace Engine2D
