// Loading, preparing and keeping the game's pictures.
#include "Engine2D/Sdl/TextureCache.h"

#include "Engine2D/Log.h"
#include "Engine2D/RuntimePictures.h"
#include "Engine2D/Sdl/SdlLibrary.h"

#include <SDL_image.h>
#include <cstring>
#include <stdexcept>

namespace Engine2D {

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Makes drawable textures from picture files and from pictures created at run time, and keeps them
// by path with a slot for each quarter turn. A miss in Get goes through Load, which reads the
// surface, turns it, converts it to ABGR8888 with optional premultiplying, and uploads it. When a
// step fails, the slot receives a copy of one shared placeholder, which matters for ownership: the
// destructor has to release that texture once, apart from the others. MakeTexture offers the same
// preparation and upload for surfaces from elsewhere, whose textures the cache does not track.
constexpr int PlaceholderSize = 64;
constexpr int PlaceholderCell = 16;

void Premultiply(SDL_Surface& surface) {
    // ABGR8888 keeps the bytes as R, G, B, A in memory on every platform SDL runs on little-endian.
    auto* pixels = static_cast<Uint8*>(surface.pixels);
    for (int y = 0; y < surface.h; ++y) {
        // Rows are stepped by pitch, since a surface may pad them beyond width * 4 bytes.
        Uint8* row = pixels + static_cast<std::ptrdiff_t>(y) * surface.pitch;
        for (int x = 0; x < surface.w; ++x) {
            Uint8* p = row + x * 4;
            const unsigned alpha = p[3];
            for (int c = 0; c < 3; ++c) {
                // Adding 127 before the division rounds to nearest: 99 at alpha 200 gives 19927 /
                // 255 = 78, where plain truncation would give 77.
                p[c] = static_cast<Uint8>((p[c] * alpha + 127U) / 255U);
            }
        }
    }
}

// Magenta and black squares: nothing in the game looks like it, so a missing picture is seen at once.
SurfacePtr PlaceholderSurface() {
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, PlaceholderSize, PlaceholderSize, 32, SDL_PIXELFORMAT_ABGR8888),
        SDL_FreeSurface);
    if (!surface) {
        return surface;
    }
    // 64 / 16 gives four cells each way; the colour alternates with the parity of column plus row.
    for (int cy = 0; cy < PlaceholderSize / PlaceholderCell; ++cy) {
        for (int cx = 0; cx < PlaceholderSize / PlaceholderCell; ++cx) {
            const bool magenta = (cx + cy) % 2 == 0;
            const SDL_Rect cell{cx * PlaceholderCell, cy * PlaceholderCell, PlaceholderCell, PlaceholderCell};
            SDL_FillRect(surface.get(), &cell,
                         SDL_MapRGBA(surface->format, magenta ? 255 : 0, 0, magenta ? 255 : 0, 255));
        }
    }
    return surface;
}

// The picture turned `quarterTurns` times clockwise.
SurfacePtr Turned(SDL_Surface& source, int quarterTurns) {
    // Converting first guarantees four bytes per pixel, which the copy loop below relies on. With
    // no turn to make, the converted copy is already the result.
    SurfacePtr from(SDL_ConvertSurfaceFormat(&source, SDL_PIXELFORMAT_ABGR8888, 0), SDL_FreeSurface);
    if (!from || quarterTurns == 0) {
        return from;
    }
    const int w = from->w;
    const int h = from->h;
    const bool sideways = quarterTurns % 2 == 1;
    SurfacePtr to(
        SDL_CreateRGBSurfaceWithFormat(0, sideways ? h : w, sideways ? w : h, 32, SDL_PIXELFORMAT_ABGR8888),
        SDL_FreeSurface);
    if (!to) {
        return to;
    }
    for (int y = 0; y < to->h; ++y) {
        for (int x = 0; x < to->w; ++x) {
            // Walks the target and finds the source pixel for each spot. For a 3x2 picture turned
            // once, the target is 2x3: its top left (0, 0) reads source (0, 1), the bottom left,
            // and its top right (1, 0) reads source (0, 0).
            const int sx = quarterTurns == 1 ? y : quarterTurns == 2 ? w - 1 - x : w - 1 - y;
            const int sy = quarterTurns == 1 ? h - 1 - x : quarterTurns == 2 ? h - 1 - y : x;
            std::memcpy(static_cast<Uint8*>(to->pixels) + y * to->pitch + x * 4,
                        static_cast<const Uint8*>(from->pixels) + sy * from->pitch + sx * 4, 4);
        }
    }
    return to;
}

// `surface` as the texture will hold it: ABGR8888, premultiplied if asked.
SurfacePtr Prepared(SDL_Surface& surface, bool premultiply) {
    // The conversion yields a new surface, so premultiplying leaves the caller's pixels as they
    // were.
    SurfacePtr converted(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ABGR8888, 0), SDL_FreeSurface);
    if (converted && premultiply) {
        Premultiply(*converted);
    }
    return converted;
}

SDL_Texture* Upload(SDL_Renderer* renderer, SDL_Surface& prepared, bool premultiplied) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, &prepared);
    if (texture != nullptr) {
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        // The blend mode has to match how the pixels were prepared: ordinary blending would
        // multiply premultiplied colours by alpha a second time and darken soft edges.
        SDL_SetTextureBlendMode(texture,
                                premultiplied ? TextureCache::PremultipliedBlendMode() : SDL_BLENDMODE_BLEND);
    }
    return texture;
}

// A picture made at run time, or else the resources' file.
SurfacePtr LoadSurface(std::string_view path, const Resources& resources) {
    if (const auto made = RuntimePictures::Find(path)) {
        auto* pixels = const_cast<std::uint8_t*>(made->rgba.data()); // only read: copied just below
        const SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(pixels, made->width, made->height, 32,
                                                                 made->width * 4, SDL_PIXELFORMAT_RGBA32),
                              SDL_FreeSurface);
        // `view` merely points into the pixels of `made`; the duplicate owns its memory and can
        // outlive both.
        return SurfacePtr(view ? SDL_DuplicateSurface(view.get()) : nullptr, SDL_FreeSurface);
    }
    return SurfacePtr(IMG_Load(resources.FindPicture(path).string().c_str()), SDL_FreeSurface);
}

} // namespace

Picture Picture::Identified(Picture picture) {
    // Pictures are made on the drawing thread only.
    static std::uint64_t last = 0;
    // Counting starts at 1, so 0 remains the mark of a picture that was never identified.
    picture.id = ++last;
    return picture;
}

SDL_BlendMode TextureCache::PremultipliedBlendMode() {
    // Result = source + destination * (1 - source alpha), for colour and alpha alike. White at
    // alpha 128 is stored as 128; over a destination of 100 it gives 128 + 100 * 127 / 255, about
    // 178.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Texture* TextureCache::MakeTexture(SDL_Renderer* renderer, SDL_Surface& surface, bool premultiply) {
    const SurfacePtr prepared = Prepared(surface, premultiply);
    return prepared ? Upload(renderer, *prepared, premultiply) : nullptr;
}

TextureCache::TextureCache(SDL_Renderer* renderer, const Resources& resources, bool premultiplied,
                           bool keepPixels)
    : _renderer(renderer), _resources(&resources), _premultiplied(premultiplied), _keepPixels(keepPixels) {}

TextureCache::~TextureCache() {
    for (auto& [path, turns] : _pictures) {
        for (const Picture& picture : turns.pictures) {
            // Placeholder entries are copies sharing one texture, so they are skipped here and
            // that texture is destroyed once after the loop.
            if (!picture.placeholder) {
                SDL_DestroyTexture(picture.texture);
                SDL_FreeSurface(picture.pixels);
            }
        }
    }
    SDL_DestroyTexture(_placeholder.texture);
}

const Picture& TextureCache::Get(std::string_view path, int quarterTurns) {
    // Brings any count into 0..3, negative ones included: -1 becomes 3 and 5 becomes 1.
    quarterTurns = ((quarterTurns % 4) + 4) % 4;
    auto it = _pictures.find(path);
    if (it == _pictures.end()) {
        it = _pictures.emplace(std::string(path), Turns{}).first;
    }
    Turns& turns = it->second;
    if (!turns.loaded[quarterTurns]) {
        // A turned request loads the upright picture first, to learn whether it is missing. The
        // nested Get finds the path already in the map, and `turns` stays valid because map nodes
        // do not move.
        const Picture& upright = quarterTurns == 0 ? turns.pictures[0] : Get(path, 0);
        // A missing picture was reported with its upright load; its turns are the same placeholder.
        turns.pictures[quarterTurns] =
            quarterTurns != 0 && upright.placeholder ? upright : Load(path, quarterTurns);
        // Set after a failed load too, so a broken picture is neither read nor logged again.
        turns.loaded[quarterTurns] = true;
    }
    return turns.pictures[quarterTurns];
}

Picture TextureCache::Load(std::string_view path, int quarterTurns) {
    std::string problem;
    try {
        const SurfacePtr loaded = LoadSurface(path, *_resources);
        const SurfacePtr surface =
            loaded ? Turned(*loaded, quarterTurns) : SurfacePtr(nullptr, SDL_FreeSurface);
        SurfacePtr prepared =
            surface ? Prepared(*surface, _premultiplied) : SurfacePtr(nullptr, SDL_FreeSurface);
        if (prepared) {
            if (SDL_Texture* texture = Upload(_renderer, *prepared, _premultiplied)) {
                Picture picture{texture, prepared->w, prepared->h, false, _premultiplied};
                // Releasing hands the surface to the picture, to be freed by the destructor;
                // otherwise it is freed on leaving this block. The size is read above, while
                // `prepared` still holds it.
                picture.pixels = _keepPixels ? prepared.release() : nullptr;
                return Picture::Identified(picture);
            }
            problem = SdlLibrary::LastError();
        } else {
            problem = IMG_GetError();
        }
    } catch (const std::runtime_error& missing) {
        problem = missing.what();
    }
    Log::Warning("Picture \"" + std::string(path) + "\" is shown as a placeholder: " + problem);
    return Placeholder();
}

const Picture& TextureCache::Placeholder() {
    if (_placeholder.texture == nullptr) {
        if (const SurfacePtr surface = PlaceholderSurface()) {
            _placeholder = Picture::Identified({MakeTexture(_renderer, *surface, _premultiplied), surface->w,
                                                surface->h, true, _premultiplied});
        }
        // Set even when no texture could be made, so the destructor and the turned requests still
        // treat the copies as placeholders. A null texture also means the next call tries again.
        _placeholder.placeholder = true;
    }
    return _placeholder;
}

} // namespace Engine2D
