// The remote configuration service interface, registered as "OvraIRemoteConfigManager".
#pragma once

#include "Runtime/Core/IService.h"
#include "Runtime/Core/ServiceAttribute.h"

#include <string>

namespace Ovra {

// Read side of remote configuration: typed lookups by key, with the specialisation below tying the
// interface to its registered name. The getters are pure virtual, so each implementer decides how
// a missing key is answered.
class IRemoteConfigManager : public virtual IService {
public:
    virtual bool GetBool(const std::string& key) = 0;
    virtual double GetDouble(const std::string& key) = 0;
    virtual std::string GetString(const std::string& key) = 0;
};

template <>
struct ServiceAttribute<IRemoteConfigManager> {
    static constexpr std::string_view Name = "OvraIRemoteConfigManager";
};

} // namespace Ovra
