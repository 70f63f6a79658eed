// Starts and stops SDL's video, picture and font libraries for as long as a window backend lives.
#pragma once

#include <stdexcept>
#include <string>

namespace Engine2D {

// No display to draw on (no display server, no offscreen support) or a library that would not start.
class SdlUnavailableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SdlLibrary {
public:
    // Throws SdlUnavailableError with SDL's own reason.
    SdlLibrary();
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

    // SDL's last error text, for messages.
    static std::string LastError();
};

} // namespace Engine2D
