// The ads manager service interface, registered as "OvraIAdsManager".
#pragma once

#include "Runtime/Core/IService.h"
#include "Runtime/Core/ServiceAttribute.h"

namespace Ovra {

// Its operations arrive with the ads manager service itself; the registry only needs the name.
class IAdsManager : public virtual IService {};

template <>
struct ServiceAttribute<IAdsManager> {
    static constexpr std::string_view Name = "OvraIAdsManager";
};

} // namespace Ovra
