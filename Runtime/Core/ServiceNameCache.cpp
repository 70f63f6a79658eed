// Registry names of types.
#include "Runtime/Core/ServiceNameCache.h"

#include <stdexcept>

namespace Ovra::Internal {

// Takes the first named candidate in declared order and remembers it by type id. Failures are not
// remembered, so a type with no named candidate is searched again on each call.
std::string ServiceNameCache::GetServiceName(const ServiceType& type) {
    if (const auto cached = _serviceNames.find(type.id); cached != _serviceNames.end()) {
        return cached->second;
    }
    for (const auto& candidate : type.candidates) {
        if (candidate) {
            return _serviceNames.emplace(type.id, std::string(*candidate)).first->second;
        }
    }
    throw std::runtime_error("The requested service is not registered: " + type.simpleName);
}

} // namespace Ovra::Internal
