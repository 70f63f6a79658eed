// A font-free measurer: every character (a code point, so Vietnamese letters count once) is a fixed
// share of the font size wide. Deterministic, for headless runs and tests.
#pragma once

#include "Engine2D/Ui/ITextMeasurer.h"

namespace Engine2D {

class ApproximateTextMeasurer final : public ITextMeasurer {
public:
    static constexpr float CharacterWidth = 0.5F;
    static constexpr float SpaceWidth = 0.25F;
    static constexpr float LineSpacing = 1.2F;

    float Width(std::string_view utf8, float fontSize) const override;
    float LineHeight(float fontSize) const override { return fontSize * LineSpacing; }
};

} // namespace Engine2D
