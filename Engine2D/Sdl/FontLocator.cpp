// Font lookup through fontconfig.
#include "Engine2D/Sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>
#include <memory>
#include <system_error>

namespace Engine2D {

namespace {

// Resolves a font setting to a file path. Find tries the setting as a file, then passes it to
// MatchFamily as a fontconfig pattern, and turns to the default family when the setting is absent,
// empty or gave no result. MatchFamily loads the configuration afresh on each call, and the smart
// pointers free it and both patterns on every return.
std::optional<std::filesystem::path> MatchFamily(const std::string& family) {
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(),
                                                                       FcConfigDestroy);
    if (!config) {
        return std::nullopt;
    }
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str())), FcPatternDestroy);
    if (!pattern) {
        return std::nullopt;
    }
    // Every text may be Vietnamese: prefer a face that has its stacked diacritics.
    FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>("vi"));
    // Both substitutions must come before FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(
        FcFontMatch(config.get(), pattern.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || file == nullptr) {
        return std::nullopt;
    }
    // The string belongs to the match, so it is copied into a path before the match is freed.
    return std::filesystem::path(reinterpret_cast<const char*>(file));
}

} // namespace

std::optional<std::filesystem::path> FontLocator::Find(const std::optional<std::string>& setting) {
    if (setting && !setting->empty()) {
        std::error_code error;
        // With an error code, a failed lookup gives false instead of throwing, and the family
        // match gets its turn.
        if (std::filesystem::is_regular_file(*setting, error)) {
            return std::filesystem::path(*setting);
        }
        if (auto found = MatchFamily(*setting)) {
            return found;
        }
    }
    return MatchFamily(DefaultFamily);
}

} // namespace Engine2D
