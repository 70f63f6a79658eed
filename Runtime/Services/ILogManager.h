// The log service interface, registered as "OvraILogManager".
#pragma once

#include "Runtime/Core/IService.h"
#include "Runtime/Core/ServiceAttribute.h"

namespace Ovra {

// Its operations arrive with the log service itself; the registry only needs the name.
class ILogManager : public virtual IService {};

template <>
struct ServiceAttribute<ILogManager> {
    static constexpr std::string_view Name = "OvraILogManager";
};

} // namespace Ovra
