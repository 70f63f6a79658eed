// Service registry.
#include "Runtime/Core/ServiceLocatorImpl.h"

#include <utility>

namespace Ovra::Internal {

void ServiceLocatorImpl::Provide(const ServiceType& type, std::shared_ptr<IService> service) {
    if (!service) {
        throw std::invalid_argument("Cannot provide an empty service: " + type.simpleName);
    }
    const std::string name = _nameCache.GetServiceName(type);
    auto& slot = _services[name];
    // Providing the service already stored must not destroy the live service.
    if (slot && slot != service) {
        slot->Destroy();
    }
    slot = std::move(service);
}

} // namespace Ovra::Internal
