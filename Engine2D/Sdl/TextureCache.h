// Pictures by resource path, loaded once as smooth (linear filtered) textures with premultiplied
// alpha where the driver blends it; a missing or broken picture becomes a visible placeholder.
#pragma once

#include "Engine2D/Resources.h"

#include <SDL.h>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine2D {

struct Picture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    bool placeholder = false;
    // The texture's colours are multiplied by its alpha, so tints must be too.
    bool premultiplied = false;
    // The texture's pixels, owned by the cache, when it keeps them for rescaling on the CPU; else nullptr.
    SDL_Surface* pixels = nullptr;
    // Tells pictures apart across frames: never given to two pictures, even once one is released.
    std::uint64_t id = 0;

    // `picture` with an id of its own.
    static Picture Identified(Picture picture);
};

class TextureCache {
public:
    // Source colour taken as is, destination kept by the source's transparency.
    static SDL_BlendMode PremultipliedBlendMode();
    // A texture of `surface` ready to draw (filtering, blending, premultiplication); nullptr on failure.
    static SDL_Texture* MakeTexture(SDL_Renderer* renderer, SDL_Surface& surface, bool premultiply);

    // `keepPixels`: each picture keeps a copy of its pixels (for the software renderer's scaled copies).
    TextureCache(SDL_Renderer* renderer, const Resources& resources, bool premultiplied,
                 bool keepPixels = false);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Never fails: a picture that cannot be had is logged once and drawn as the placeholder.
    // `quarterTurns` (0..3) gives the picture turned that many times clockwise, for renderers that
    // rotate slowly (the software one rebuilds a rotated copy on every draw otherwise).
    const Picture& Get(std::string_view path, int quarterTurns = 0);
    std::size_t Size() const { return _pictures.size(); }

private:
    struct Turns {
        std::array<Picture, 4> pictures;
        std::array<bool, 4> loaded{};
    };
    Picture Load(std::string_view path, int quarterTurns);
    const Picture& Placeholder();

    SDL_Renderer* _renderer;
    const Resources* _resources;
    bool _premultiplied;
    bool _keepPixels;
    std::map<std::string, Turns, std::less<>> _pictures;
    Picture _placeholder;
};

} // namespace Engine2D
