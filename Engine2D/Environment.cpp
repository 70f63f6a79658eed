// The process environment as a lookup.
#include "Engine2D/Environment.h"

#include <cstdlib>

namespace Engine2D {

Environment::Lookup Environment::Process() {
    return [](std::string_view name) -> std::optional<std::string> {
        const char* value = std::getenv(std::string(name).c_str());
        if (value == nullptr) {
            return std::nullopt;
        }
        return std::string(value);
    };
}

} // namespace Engine2D
