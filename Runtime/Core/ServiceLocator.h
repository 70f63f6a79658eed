// The process-wide service registry.
#pragma once

#include "Runtime/Core/ServiceLocatorImpl.h"

#include <memory>

namespace Ovra {

// Static front to one registry shared by the whole process; a service must be provided before it
// is resolved, since a failed lookup throws.
class ServiceLocator {
public:
    template <class S>
    static void Provide(std::shared_ptr<S> service) {
        Impl().Provide(std::move(service));
    }
    template <class T>
    static std::shared_ptr<T> Resolve() {
        return Impl().Resolve<T>();
    }

private:
    static Internal::ServiceLocatorImpl& Impl();
};

} // namespace Ovra
