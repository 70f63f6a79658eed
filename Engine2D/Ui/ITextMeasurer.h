// Measures text for layout; the window backend measures with its font, headless runs use
// ApproximateTextMeasurer so layouts are the same on every machine.
#pragma once

#include <string_view>

namespace Engine2D {

class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;
    // Width in pixels of one line of UTF-8 text at `fontSize` pixels.
    virtual float Width(std::string_view utf8, float fontSize) const = 0;
    // Distance between two baselines at `fontSize` pixels.
    virtual float LineHeight(float fontSize) const = 0;
};

} // namespace Engine2D
