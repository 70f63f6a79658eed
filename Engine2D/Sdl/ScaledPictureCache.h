// The software renderer's pictures at the sizes they are drawn at, scaled once instead of on every draw.
#pragma once

#include "Engine2D/Sdl/TextureCache.h"

#include <SDL.h>
#include <cstdint>
#include <map>
#include <tuple>

namespace Engine2D {

// SDL's software renderer scales a picture drawn at another size into a fresh surface with its linear
// filter, then blends that surface in; it does so again every frame. Here the scaled surface is made with
// the same filter once and kept as a texture, so the steady frame only blends, and draws the same pixels.
class ScaledPictureCache {
public:
    // Frames a scaled picture may go undrawn before it is released.
    static constexpr std::int64_t KeepFrames = 30;

    explicit ScaledPictureCache(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~ScaledPictureCache();
    ScaledPictureCache(const ScaledPictureCache&) = delete;
    ScaledPictureCache& operator=(const ScaledPictureCache&) = delete;

    // `picture` at `width` × `height`, or nullptr when the picture keeps no pixels or cannot be scaled,
    // and the first time a size is asked for: a size that changes every frame (a tile growing) would
    // otherwise be scaled twice per frame for nothing.
    const Picture* Get(const Picture& picture, int width, int height);
    // Ends a frame: releases scaled pictures unused for KeepFrames frames.
    void EndFrame();

    std::size_t Size() const { return _scaled.size(); }

private:
    using Key = std::tuple<SDL_Texture*, int, int>;
    struct Entry {
        Picture picture;
        std::int64_t lastUsed = 0;
        bool tried = false;
    };
    Picture Scale(const Picture& picture, int width, int height) const;

    SDL_Renderer* _renderer;
    std::map<Key, Entry> _scaled;
    std::int64_t _frame = 0;
};

} // namespace Engine2D
