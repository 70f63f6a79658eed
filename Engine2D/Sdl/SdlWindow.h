// The game's window and its renderer: portrait, resizable, letterboxed, high-DPI aware, vsync when the
// driver offers it, and able to save what it drew as a PNG.
#pragma once

#include "Engine2D/Color.h"
#include "Engine2D/Sdl/Letterbox.h"

#include <SDL.h>
#include <filesystem>
#include <string>

namespace Engine2D {

struct WindowOptions {
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;

    int width = DefaultWidth;
    int height = DefaultHeight;
    std::string title = "Dominoes";
    // SDL's name for a render driver ("opengl", "software"); empty picks the best one.
    std::string renderDriver;
    bool vsync = true;
};

class SdlWindow {
public:
    // The portrait shape every screen of the game is laid out for.
    static constexpr float Aspect = 9.0F / 16.0F;

    // Needs a started SdlLibrary. Throws SdlUnavailableError when no window or renderer can be made,
    // std::invalid_argument for a size that is not positive.
    explicit SdlWindow(const WindowOptions& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* Window() const { return _window; }
    SDL_Renderer* Renderer() const { return _renderer; }
    const Letterbox& GetLetterbox() const { return _letterbox; }
    std::string DriverName() const;
    // Whether textures may hold premultiplied colours: the driver blends them correctly.
    bool SupportsPremultipliedAlpha() const { return _premultiplied; }

    // Call on a size change: the picture is fitted again.
    void Refit();
    // Clears the bars and the picture (to `background`) and limits drawing to the picture.
    void BeginFrame(Color background = Color::Black());
    // Shows the picture; the window itself comes up with the first one.
    void Present();
    // The picture as drawn so far this frame, without the bars. Returns false (and logs why) on failure.
    bool SavePng(const std::filesystem::path& file) const;

private:
    SDL_Renderer* CreateRenderer(const WindowOptions& options);

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    Letterbox _letterbox{Aspect};
    bool _premultiplied = false;
    bool _shown = false;
};

} // namespace Engine2D
