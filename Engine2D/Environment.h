// Reads of environment variables through a replaceable lookup, so start-up decisions can be tested.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine2D {

class Environment {
public:
    // A variable's value, or nothing when it is unset.
    using Lookup = std::function<std::optional<std::string>(std::string_view name)>;

    // The process's own environment.
    static Lookup Process();
};

} // namespace Engine2D
