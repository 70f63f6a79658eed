// SDL_image decoding from memory.
#include "Engine2D/Sdl/SdlPictureDecoder.h"

#include <SDL_image.h>
#include <cstring>

namespace Engine2D::SdlPictureDecoder {

namespace {
using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
}

// Loads the bytes into an SDL surface, converts it to RGBA and copies the rows into a picture
// without padding. On failure it returns null with the reason in `problem`, which stays untouched
// on success.
std::shared_ptr<const WebPicture> Decode(const std::vector<std::uint8_t>& bytes, std::string& problem) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes IMG_Load_RW close the source, even when loading fails.
    const SurfacePtr loaded(source != nullptr ? IMG_Load_RW(source, 1) : nullptr, SDL_FreeSurface);
    if (!loaded) {
        problem = IMG_GetError();
        return nullptr;
    }
    // RGBA32 means the byte order R, G, B, A on either endianness.
    const SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) {
        problem = SDL_GetError();
        return nullptr;
    }
    auto picture = std::make_shared<WebPicture>();
    picture->width = rgba->w;
    picture->height = rgba->h;
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4U;
    picture->rgba.resize(row * static_cast<std::size_t>(rgba->h));
    // A surface's pitch may exceed width * 4, so one copy of the whole block could take in
    // padding.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(picture->rgba.data() + row * static_cast<std::size_t>(y),
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    row);
    }
    return picture;
}

} // namespace Engine2D::SdlPictureDecoder
