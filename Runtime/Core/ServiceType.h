// What the registry needs to know of a type: its identity, its name and its service interfaces in order.
#pragma once

#include "Runtime/Core/ServiceAttribute.h"
#include "Runtime/Core/TypeName.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Ovra::Internal {

struct ServiceType {
    std::type_index id;
    std::string simpleName;
    // One entry per candidate interface, in declared order: its registry name, or none when unnamed.
    std::vector<std::optional<std::string_view>> candidates;

    template <class T>
    static ServiceType Of() {
        ServiceType type{typeid(T), SimpleTypeName(typeid(T)), {}};
        if constexpr (requires { typename T::ServiceInterfaces; }) {
            type.AddAll(static_cast<typename T::ServiceInterfaces*>(nullptr));
        }
        // A type with no declared list is an interface itself (an abstract class).
        if constexpr (!requires { typename T::ServiceInterfaces; } && std::is_abstract_v<T>) {
            type.Add<T>();
        }
        return type;
    }

private:
    template <class... Interfaces>
    void AddAll(ServiceInterfaceList<Interfaces...>*) {
        (Add<Interfaces>(), ...);
    }
    template <class I>
    void Add() {
        if constexpr (HasServiceAttribute<I>) {
            candidates.emplace_back(ServiceAttribute<I>::Name);
        } else {
            candidates.emplace_back(std::nullopt);
        }
    }
};

} // namespace Ovra::Internal
