// Finds, and remembers, the registry name of a type: its first named service interface.
#pragma once

#include "Runtime/Core/ServiceType.h"

#include <string>
#include <typeindex>
#include <unordered_map>

namespace Ovra::Internal {

class ServiceNameCache {
public:
    // Throws std::runtime_error "The requested service is not registered: " + the type's simple name.
    std::string GetServiceName(const ServiceType& type);
    template <class T>
    std::string GetServiceName() {
        return GetServiceName(ServiceType::Of<T>());
    }

private:
    std::unordered_map<std::type_index, std::string> _serviceNames;
};

} // namespace Ovra::Internal
