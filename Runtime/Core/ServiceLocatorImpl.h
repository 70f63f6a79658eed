// The registry of long-lived services, keyed by registry name.
#pragma once

#include "Runtime/Core/IService.h"
#include "Runtime/Core/ServiceNameCache.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace Ovra::Internal {

class ServiceLocatorImpl {
public:
    // Stores `service` under the name of its type's first named interface, destroying the service it
    // replaces.
    template <class S>
    void Provide(std::shared_ptr<S> service) {
        Provide(ServiceType::Of<S>(), std::static_pointer_cast<IService>(std::move(service)));
    }
    void Provide(const ServiceType& type, std::shared_ptr<IService> service);

    // Throws std::runtime_error "Cannot find the requested service: " + the name when nothing of type T is
    // stored under T's name.
    template <class T>
    std::shared_ptr<T> Resolve() {
        const std::string name = _nameCache.GetServiceName<T>();
        const auto found = _services.find(name);
        std::shared_ptr<T> service =
            found == _services.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
        if (!service) {
            throw std::runtime_error("Cannot find the requested service: " + name);
        }
        return service;
    }

private:
    std::map<std::string, std::shared_ptr<IService>> _services;
    ServiceNameCache _nameCache;
};

} // namespace Ovra::Internal
