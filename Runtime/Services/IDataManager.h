// The data store service interface, registered as "OvraIDataManager".
#pragma once

#include "Runtime/Core/IService.h"
#include "Runtime/Core/ServiceAttribute.h"

namespace Ovra {

// Its operations arrive with the data store service itself; the registry only needs the name.
class IDataManager : public virtual IService {};

template <>
struct ServiceAttribute<IDataManager> {
    static constexpr std::string_view Name = "OvraIDataManager";
};

} // namespace Ovra
