// Text measuring with the font the window draws with, so laid-out lines fit what is drawn.
#pragma once

#include "Engine2D/Sdl/FontSet.h"
#include "Engine2D/Ui/ITextMeasurer.h"

#include <memory>

namespace Engine2D {

class SdlTextMeasurer final : public ITextMeasurer {
public:
    explicit SdlTextMeasurer(std::shared_ptr<const FontSet> fonts) : _fonts(std::move(fonts)) {}

    float Width(std::string_view utf8, float fontSize) const override;
    float LineHeight(float fontSize) const override;

private:
    std::shared_ptr<const FontSet> _fonts;
};

} // namespace Engine2D
