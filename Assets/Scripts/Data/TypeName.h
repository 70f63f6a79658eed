// The qualified name of a type as written in code, for log lines and object names.
#pragma once

#include <string>
#include <string_view>

template <typename T>
std::string TypeName() {
    // The compiler spells T inside its own signature: the only readable qualified name short of a
    // registry of every type. Kept outside any namespace, or GCC spells T relative to it.
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    const auto begin = signature.find(marker) + marker.size();
    const auto end = signature.find_first_of(";]", begin);
    return std::string(signature.substr(begin, end - begin));
}
