// Widths and line heights from SDL_ttf.
#include "Engine2D/Sdl/SdlTextMeasurer.h"

#include <string>

namespace Engine2D {

// Asks SDL_ttf for text extents in the font that the shared FontSet gives for a size; without a
// font, the width is 0 and the line height is the font size.
float SdlTextMeasurer::Width(std::string_view utf8, float fontSize) const {
    TTF_Font* font = _fonts->At(fontSize);
    int width = 0;
    int height = 0;
    // SDL_ttf wants a null-terminated string, which a view does not promise, hence the copy.
    if (font == nullptr || utf8.empty() ||
        TTF_SizeUTF8(font, std::string(utf8).c_str(), &width, &height) != 0) {
        return 0.0F;
    }
    return static_cast<float>(width);
}

float SdlTextMeasurer::LineHeight(float fontSize) const {
    TTF_Font* font = _fonts->At(fontSize);
    return font != nullptr ? static_cast<float>(TTF_FontLineSkip(font)) : fontSize;
}

} // namespace Engine2D
