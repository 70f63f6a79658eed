// Fonts opened lazily per size.
#include "Engine2D/Sdl/FontSet.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Engine2D {

namespace {
// Opens one font file at each whole pixel size on demand and keeps the handles until destruction.
// The constructor opens this size first, so an unusable file throws there and not at the first
// text.
constexpr float ProbeSize = 16.0F;
} // namespace

FontSet::FontSet(std::filesystem::path fontFile) : _file(std::move(fontFile)) {
    if (At(ProbeSize) == nullptr) {
        throw std::runtime_error("the font \"" + _file.string() + "\" cannot be opened: " + TTF_GetError());
    }
}

FontSet::~FontSet() {
    for (auto& [size, font] : _fonts) {
        TTF_CloseFont(font);
    }
}

TTF_Font* FontSet::At(float pixelSize) const {
    // 15.5 opens size 16, and 0.3 is raised to 1.
    const int size = std::max(1, static_cast<int>(std::lround(pixelSize)));
    if (const auto it = _fonts.find(size); it != _fonts.end()) {
        return it->second;
    }
    TTF_Font* font = TTF_OpenFont(_file.string().c_str(), size);
    // A failed open is not stored, so the next request tries again.
    if (font != nullptr) {
        _fonts.emplace(size, font);
    }
    return font;
}

} // namespace Engine2D
