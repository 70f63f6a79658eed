// Listing the loaded libraries and pinning the driver's.
#include "Engine2D/Sdl/DriverLibraries.h"

#include <dlfcn.h>
#include <link.h>

namespace Engine2D {

namespace {

int Collect(dl_phdr_info* info, std::size_t, void* into) {
    if (info->dlpi_name != nullptr && *info->dlpi_name != '\0') {
        static_cast<std::set<std::string>*>(into)->insert(info->dlpi_name);
    }
    return 0;
}

} // namespace

std::set<std::string> DriverLibraries::Loaded() {
    std::set<std::string> loaded;
    dl_iterate_phdr(Collect, &loaded);
    return loaded;
}

void DriverLibraries::KeepLoadedSince(const std::set<std::string>& before) {
    for (const auto& library : Loaded()) {
        if (!before.contains(library)) {
            // Taken on purpose and never given back: RTLD_NODELETE keeps the library mapped.
            dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        }
    }
}

} // namespace Engine2D
