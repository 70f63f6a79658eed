// The name of a C++ type as the code spells it, with or without its namespaces, for messages that name a
// type and for object names.
#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace Ovra::Internal {

// "Ovra::ILogManager", namespaces and template arguments included.
std::string QualifiedTypeName(std::type_index type);
template <class T>
std::string QualifiedTypeName() {
    return QualifiedTypeName(std::type_index(typeid(T)));
}

// "Ovra::ILogManager" gives "ILogManager"; template arguments are kept.
std::string SimpleTypeName(std::type_index type);
inline std::string SimpleTypeName(const std::type_info& type) {
    return SimpleTypeName(std::type_index(type));
}

} // namespace Ovra::Internal
