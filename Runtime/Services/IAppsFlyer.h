// The AppsFlyer plugin interface: the package's adapter for that native SDK.
#pragma once

#include "Runtime/Core/IPlugin.h"

#include <string>

namespace Ovra {

class IAppsFlyer : public IPlugin {
public:
    virtual void Initialize(const std::string& devKey, const std::string& iosAppId) = 0;
    virtual void StartTracking() = 0;
};

} // namespace Ovra
