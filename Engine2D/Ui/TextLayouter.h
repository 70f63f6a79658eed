// Breaks text into lines that fit a width: at spaces, inside a word only when the word alone is wider,
// and always at '\n'. Code points are never split.
#pragma once

#include "Engine2D/Ui/ITextMeasurer.h"
#include "Engine2D/Ui/Text.h"

#include <string_view>

namespace Engine2D {

class TextLayouter {
public:
    // `maxWidth` <= 0 breaks only at '\n'.
    static TextLayout Lay(std::string_view text, float fontSize, float maxWidth,
                          const ITextMeasurer& measurer);
};

} // namespace Engine2D
