// The Adjust plugin interface: the package's adapter for that native SDK.
#pragma once

#include "Runtime/Core/IPlugin.h"
#include "Runtime/Services/AdjustConfig.h"

#include <string>

namespace Ovra {

class IAdjust : public IPlugin {
public:
    virtual void Initialize(const AdjustConfig& config) = 0;
    virtual void SetPushToken(const std::string& token) = 0;
};

} // namespace Ovra
