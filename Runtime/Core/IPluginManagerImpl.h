// The native plugin manager: told the package version at start-up and which SDK adapters exist.
#pragma once

#include <string>

namespace Ovra::Internal {

class IPluginManagerImpl {
public:
    virtual ~IPluginManagerImpl() = default;
    // "setActivity": the host's current activity, sent before "initializePlugins".
    virtual void SetActivity(const std::string& activity) = 0;
    // "initializePlugins"
    virtual void InitializePlugins(const std::string& version) = 0;
    // "addPlugin"
    virtual void AddPlugin(const std::string& name) = 0;
    // "removePlugin"
    virtual void RemovePlugin(const std::string& name) = 0;
};

} // namespace Ovra::Internal
