// The remote configuration service interface, registered as "OvraIRemoteConfigManager".
#pragma once

#include "Runtime/Core/IService.h"
#include "Runtime/Core/ServiceAttribute.h"

namespace Ovra {

// Its operations arrive with the remote configuration service itself; the registry only needs the name.
class IRemoteConfigManager : public virtual IService {};

template <>
struct ServiceAttribute<IRemoteConfigManager> {
    static constexpr std::string_view Name = "OvraIRemoteConfigManager";
};

} // namespace Ovra
