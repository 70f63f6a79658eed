// The crash-report breadcrumb every button handler writes before it acts, and its click sound.
#pragma once

#include <string>
#include <string_view>

namespace Dominoes::UI {

class ButtonLog {
public:
    // "File.cpp:42: Handler": the file name without its folders, the line and the handler's name.
    static std::string Line(std::string_view memberName, std::string_view sourceFilePath,
                            int sourceLineNumber);
    // Through the services package's log manager when one is registered, else the engine log.
    static void Write(std::string_view memberName, std::string_view sourceFilePath, int sourceLineNumber);
    // The shared click, when the sound manager exists (a test or a tool may run without one).
    static void PlayClickSound();
};

} // namespace Dominoes::UI

// A handler's first line: its breadcrumb. Handlers that do something between the breadcrumb and the
// click use this and call PlayClickSound themselves.
#define BUTTON_LOG() ::Dominoes::UI::ButtonLog::Write(__func__, __FILE__, __LINE__)
// The usual start of a handler: breadcrumb, then click; the handler acts after it.
#define BUTTON_CLICK()                                                                                       \
    do {                                                                                                     \
        BUTTON_LOG();                                                                                        \
        ::Dominoes::UI::ButtonLog::PlayClickSound();                                                         \
    } while (false)
