// The picture kept between frames in a texture of its own, for renderers whose window buffer is not kept
// after presenting: a frame repaints only the part that changed, then the whole picture is shown.
#pragma once

#include "Engine2D/Color.h"
#include "Engine2D/Sdl/SdlWindow.h"
#include "Engine2D/Ui/RectTransform.h"

#include <SDL.h>
#include <optional>

namespace Engine2D {

class WindowCanvas {
public:
    explicit WindowCanvas(SdlWindow& window) : _window(&window) {}
    ~WindowCanvas();
    WindowCanvas(const WindowCanvas&) = delete;
    WindowCanvas& operator=(const WindowCanvas&) = delete;

    // Drawing goes to the canvas, limited to `area` (screen pixels) cleared to `background`, or to the
    // whole canvas when `area` is empty. Returns the area to paint: the whole canvas when it was just
    // made (at the picture's size), or nothing when no canvas can be had and drawing goes to the window.
    std::optional<Rect> Begin(Color background, const std::optional<Rect>& area);
    // The canvas into the window's picture area, bars around it, when the last Begin drew on it; drawing
    // goes to the window again.
    void Show();
    // Whether the last Begin drew on the canvas, so it holds the picture.
    bool Active() const { return _onCanvas; }

private:
    bool Fit();

    SdlWindow* _window;
    SDL_Texture* _texture = nullptr;
    int _width = 0;
    int _height = 0;
    bool _onCanvas = false;
};

} // namespace Engine2D
