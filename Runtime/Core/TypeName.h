// The unqualified name of a C++ type, for messages that name a type.
#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace Ovra::Internal {

// "Ovra::ILogManager" gives "ILogManager"; template arguments are kept.
std::string SimpleTypeName(std::type_index type);
inline std::string SimpleTypeName(const std::type_info& type) {
    return SimpleTypeName(std::type_index(type));
}

} // namespace Ovra::Internal
