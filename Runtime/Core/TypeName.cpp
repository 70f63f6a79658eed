// Demangled, unqualified type names.
#include "Runtime/Core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Ovra::Internal {

// Demangles a type's runtime name, falling back to the raw name if that fails, and strips the
// qualifiers for the simple form.
std::string QualifiedTypeName(std::type_index type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? demangled.get() : type.name();
}

std::string SimpleTypeName(std::type_index type) {
    const std::string full = QualifiedTypeName(type);
    // The last "::" outside template brackets starts the simple name.
    std::size_t start = 0;
    // Depth hides qualifiers inside template arguments: for "Ovra::Task<Ovra::Foo>" only the first
    // "::" counts, so start becomes 6 and the result is "Task<Ovra::Foo>".
    int depth = 0;
    for (std::size_t i = 0; i + 1 < full.size(); ++i) {
        if (full[i] == '<') {
            ++depth;
        } else if (full[i] == '>') {
            --depth;
        } else if (depth == 0 && full[i] == ':' && full[i + 1] == ':') {
            start = i + 2;
        }
    }
    return full.substr(start);
}

} // namespace Ovra::Internal
