// Finds the font file the game's texts are drawn with: a setting (a font file or a family name) or
// DejaVu Sans, asked of fontconfig with Vietnamese coverage preferred.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine2D {

class FontLocator {
public:
    static constexpr const char* DefaultFamily = "DejaVu Sans";
    // The environment variable that names another font.
    static constexpr const char* Setting = "DOMINOES_FONT";

    // An existing file named by `setting` is used as it is; otherwise `setting` (or the default family)
    // is matched by fontconfig. Nothing when fontconfig knows no usable font at all.
    static std::optional<std::filesystem::path> Find(const std::optional<std::string>& setting);
};

} // namespace Engine2D
