// The libraries a graphics driver loads with the first renderer, kept loaded until the process ends: the
// drivers free nothing before they are unloaded, so unloading them at exit only turns their memory into
// leaks that no tool can name (and makes every sanitized window run fail).
#pragma once

#include <set>
#include <string>

namespace Engine2D {

class DriverLibraries {
public:
    // The shared libraries loaded now, by path.
    static std::set<std::string> Loaded();
    // Keeps every library loaded since `before` was taken for the rest of the process.
    static void KeepLoadedSince(const std::set<std::string>& before);
};

} // namespace Engine2D
