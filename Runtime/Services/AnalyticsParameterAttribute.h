// Marks a member of an event as an analytics parameter, optionally under another name.
#pragma once

#include <optional>
#include <string>

namespace Ovra {

struct AnalyticsParameterAttribute {
    // The parameter's key; the member's own name when absent.
    std::optional<std::string> Name;
};

} // namespace Ovra
