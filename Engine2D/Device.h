// What the game asks of the device: its language, the app's version, and opening a link.
#pragma once

#include "Engine2D/Environment.h"

#include <string>
#include <string_view>

namespace Engine2D {

class Device {
public:
    static constexpr const char* DEFAULT_LANGUAGE = "en";

    // The language part of a locale name: "vi_VN.UTF-8" gives "vi"; "C", "POSIX", an empty name or
    // anything that is not a language code gives "en".
    static std::string LanguageFromLocale(std::string_view locale);
    // The language of the first locale variable that is set and not empty: LC_ALL, LC_MESSAGES, LANG.
    static std::string ResolveLanguage(const Environment::Lookup& environment);

    // The device language: set by the program at start-up, else read from the process environment.
    static std::string Language();
    static void SetLanguage(std::string_view code);

    // The version the program was built as.
    static std::string AppVersion();

    // Hands the link to the current link opener, which refuses anything but https: and mailto: links.
    static bool OpenLink(std::string_view url);
};

} // namespace Engine2D
