// Scaling pictures once with SDL's own linear filter and keeping them while they are drawn.
#include "Engine2D/Sdl/ScaledPictureCache.h"

#include <memory>

namespace Engine2D {

// Keeps scaled copies of pictures as textures, keyed by source texture and size, and owns them
// until they go unused or the cache ends. Get notes each use and, from the second request for a
// size on, relies on Scale to make the copy. EndFrame advances the count those uses are measured
// against, so it belongs once after each drawn frame. The renderer has to outlive the cache.
ScaledPictureCache::~ScaledPictureCache() {
    for (auto& [key, entry] : _scaled) {
        if (entry.picture.texture != nullptr) {
            SDL_DestroyTexture(entry.picture.texture);
        }
    }
}

const Picture* ScaledPictureCache::Get(const Picture& picture, int width, int height) {
    if (picture.pixels == nullptr || width <= 0 || height <= 0) {
        return nullptr;
    }
    auto [it, fresh] = _scaled.try_emplace(Key{picture.texture, width, height});
    Entry& entry = it->second;
    entry.lastUsed = _frame;
    if (fresh) {
        return nullptr;
    }
    // Set whatever the outcome, so a picture that cannot be scaled is not attempted again while
    // its entry lives.
    if (!entry.tried) {
        entry.tried = true;
        entry.picture = Scale(picture, width, height);
    }
    // Map nodes do not move, so the pointer holds until EndFrame erases the entry.
    return entry.picture.texture != nullptr ? &entry.picture : nullptr;
}

Picture ScaledPictureCache::Scale(const Picture& picture, int width, int height) const {
    Uint32 format = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    // The renderer scales in the texture's own format; any other would round differently.
    if (SDL_QueryTexture(picture.texture, &format, nullptr, nullptr, nullptr) != 0 ||
        format != picture.pixels->format->format || SDL_GetTextureBlendMode(picture.texture, &blend) != 0) {
        return {};
    }
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> scaled(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format), SDL_FreeSurface);
    if (!scaled || SDL_SoftStretchLinear(picture.pixels, nullptr, scaled.get(), nullptr) != 0) {
        return {};
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, scaled.get());
    Uint32 made = 0;
    // SDL picks a texture format the renderer supports, which may not be the surface's; such a
    // copy is discarded.
    if (texture == nullptr || SDL_QueryTexture(texture, &made, nullptr, nullptr, nullptr) != 0 ||
        made != format) {
        SDL_DestroyTexture(texture);
        return {};
    }
    SDL_SetTextureBlendMode(texture, blend);
    return {texture, width, height, false, picture.premultiplied};
}

void ScaledPictureCache::EndFrame() {
    ++_frame;
    for (auto it = _scaled.begin(); it != _scaled.end();) {
        // A picture last used at frame 10 goes when the count reaches 41, at the end of its 30th
        // unused frame.
        if (_frame - it->second.lastUsed > KeepFrames) {
            if (it->second.picture.texture != nullptr) {
                SDL_DestroyTexture(it->second.picture.texture);
            }
            it = _scaled.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Engine2D
