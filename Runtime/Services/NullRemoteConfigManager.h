// Remote configuration that only ever answers the registered defaults: the stand-in for a remote
// configuration service that could not start.
#pragma once

#include "Runtime/Services/FirebaseTypes.h"
#include "Runtime/Services/IRemoteConfigManager.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace Ovra {

class NullRemoteConfigManager final : public IRemoteConfigManager {
public:
    using ServiceInterfaces = ServiceInterfaceList<IRemoteConfigManager>;

    explicit NullRemoteConfigManager(RemoteConfigDefaults defaults) : _defaults(std::move(defaults)) {}

    Task<bool> Initialize() override { return Task<bool>::FromResult(true); }
    void Destroy() override {}

    // The default, which must exist (std::out_of_range otherwise) and have the asked type
    // (std::invalid_argument otherwise), as before a real service is ready.
    bool GetBool(const std::string& key) override { return Default<bool>(key); }
    double GetDouble(const std::string& key) override { return Default<double>(key); }
    std::string GetString(const std::string& key) override { return Default<std::string>(key); }

private:
    template <class T>
    const T& Default(const std::string& key) const {
        const T* typed = std::get_if<T>(&_defaults.at(key));
        if (typed == nullptr) {
            throw std::invalid_argument("The remote configuration default of " + key + " has another type");
        }
        return *typed;
    }

    RemoteConfigDefaults _defaults;
};

} // namespace Ovra
