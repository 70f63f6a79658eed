// Registry names of service interfaces, and the compile-time list of interfaces a service implements.
#pragma once

#include <concepts>
#include <string_view>

namespace Ovra {

// Specialised for each service interface with its registry name:
//     template <> struct ServiceAttribute<ILogManager> { static constexpr std::string_view Name = "..."; };
// A trait rather than a member, so a class does not inherit its base interface's name by accident.
template <class T>
struct ServiceAttribute {};

template <class T>
concept HasServiceAttribute = requires {
    { ServiceAttribute<T>::Name } -> std::convertible_to<std::string_view>;
};

// C++ cannot list a class's interfaces at run time, so a service declares them, in declared order:
//     using ServiceInterfaces = ServiceInterfaceList<IAnalyticsManager, ILogManager>;
template <class... Interfaces>
struct ServiceInterfaceList {};

} // namespace Ovra
