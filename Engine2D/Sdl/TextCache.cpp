// Line shaping with SDL_ttf and the cache that makes drawn text free once shaped.
#include "Engine2D/Sdl/TextCache.h"

#include "Engine2D/Log.h"

#include <cmath>

namespace Engine2D {

namespace {
// Turns lines of text into white textures and keeps them in a map keyed by text and rounded pixel
// size. Get looks a line up, has Shape render it on a miss and stamps the entry with the current
// frame number. EndFrame advances that number and drops entries whose stamp is too old, so it
// belongs once at the end of each frame.
constexpr SDL_Color Glyphs{255, 255, 255, 255};
} // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::shared_ptr<const FontSet> fonts, bool premultiplied)
    : _renderer(renderer), _fonts(std::move(fonts)), _premultiplied(premultiplied) {}

TextCache::~TextCache() {
    for (auto& [key, entry] : _lines) {
        SDL_DestroyTexture(entry.picture.texture);
    }
}

const Picture* TextCache::Get(std::string_view line, float pixelSize) {
    // Written as a negated comparison so that a NaN size is turned away too.
    if (line.empty() || !(pixelSize > 0.0F)) {
        return nullptr;
    }
    const int size = static_cast<int>(std::lround(pixelSize));
    auto it = _lines.find(std::pair<std::string_view, int>(line, size));
    if (it == _lines.end()) {
        std::string text(line);
        const Picture picture = Shape(text, pixelSize);
        // A failed shaping is stored as well, with a null texture, so the line is not rendered and
        // logged again on the next draw.
        it = _lines.emplace(Key(std::move(text), size), Entry{picture, _frame}).first;
    }
    it->second.lastUsed = _frame;
    // Map nodes do not move, so the pointer holds until EndFrame erases the entry.
    return it->second.picture.texture != nullptr ? &it->second.picture : nullptr;
}

Picture TextCache::Shape(const std::string& line, float pixelSize) {
    ++_shaped;
    TTF_Font* font = _fonts->At(pixelSize);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        font != nullptr ? TTF_RenderUTF8_Blended(font, line.c_str(), Glyphs) : nullptr, SDL_FreeSurface);
    SDL_Texture* texture = surface ? TextureCache::MakeTexture(_renderer, *surface, _premultiplied) : nullptr;
    if (texture == nullptr) {
        Log::Warning("Text \"" + line + "\" cannot be drawn: " + TTF_GetError());
        return {};
    }
    return Picture::Identified({texture, surface->w, surface->h, false, _premultiplied});
}

void TextCache::EndFrame() {
    ++_frame;
    for (auto it = _lines.begin(); it != _lines.end();) {
        // A line last used in frame 10 survives while the counter is at 130 and goes when it
        // reaches 131.
        if (_frame - it->second.lastUsed > KeepFrames) {
            SDL_DestroyTexture(it->second.picture.texture);
            it = _lines.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Engine2D
