// Shaped lines of text as textures: each distinct line and size is shaped once and drawn from the cache
// afterwards (white glyphs, tinted when drawn), and released after a while unused.
#pragma once

#include "Engine2D/Sdl/FontSet.h"
#include "Engine2D/Sdl/TextureCache.h"

#include <SDL.h>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Engine2D {

class TextCache {
public:
    // Frames a line may go undrawn before its texture is released.
    static constexpr std::int64_t KeepFrames = 120;

    TextCache(SDL_Renderer* renderer, std::shared_ptr<const FontSet> fonts, bool premultiplied);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The line's picture, or nullptr for an empty line (or one that cannot be shaped, logged once).
    const Picture* Get(std::string_view line, float pixelSize);
    // Ends a frame: releases textures unused for KeepFrames frames.
    void EndFrame();

    std::size_t Size() const { return _lines.size(); }
    // Lines shaped so far; stays put while the same texts are drawn frame after frame.
    std::int64_t ShapedCount() const { return _shaped; }

private:
    using Key = std::pair<std::string, int>;
    // Looks lines up by view, so a line drawn again costs no copy of its text.
    struct KeyOrder {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return std::pair<std::string_view, int>(a.first, a.second) <
                   std::pair<std::string_view, int>(b.first, b.second);
        }
    };
    struct Entry {
        Picture picture;
        std::int64_t lastUsed = 0;
    };
    Picture Shape(const std::string& line, float pixelSize);

    SDL_Renderer* _renderer;
    std::shared_ptr<const FontSet> _fonts;
    bool _premultiplied;
    std::map<Key, Entry, KeyOrder> _lines;
    std::int64_t _frame = 0;
    std::int64_t _shaped = 0;
};

} // namespace Engine2D
