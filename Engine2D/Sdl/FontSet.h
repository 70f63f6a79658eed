// One font file opened at every pixel size asked for, shared by text drawing and text measuring so both
// agree to the pixel.
#pragma once

#include <SDL_ttf.h>
#include <filesystem>
#include <map>

namespace Engine2D {

class FontSet {
public:
    // Throws std::runtime_error when `fontFile` cannot be opened as a font.
    explicit FontSet(std::filesystem::path fontFile);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // Sizes are rounded to whole pixels (at least one); nullptr if the file cannot be opened at that size.
    TTF_Font* At(float pixelSize) const;
    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
    mutable std::map<int, TTF_Font*> _fonts;
};

} // namespace Engine2D
