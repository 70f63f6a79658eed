// The game's registry of shared services, looked up by the type they were registered under.
// It stays apart from Ovra::ServiceLocator: that one keys IService objects by registry name and replaces
// (destroying) what it held, while the game's holds any type and refuses a second registration.
#pragma once

#include "Runtime/Core/TypeName.h"

#include <memory>
#include <mutex>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace Dominoes {

class ServiceLocator {
public:
    // Registering a type twice is a programming error, not a replacement.
    template <typename T>
    static void AddService(std::shared_ptr<T> service) {
        std::lock_guard lock(Mutex());
        const auto [entry, added] = services().try_emplace(std::type_index(typeid(T)), std::move(service));
        if (!added) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        Ovra::Internal::QualifiedTypeName<T>());
        }
    }

    // The object registered for T, which may be null if null was registered.
    template <typename T>
    static std::shared_ptr<T> GetService() {
        std::lock_guard lock(Mutex());
        const auto found = services().find(std::type_index(typeid(T)));
        if (found == services().end()) {
            throw std::out_of_range("The requested service is not registered");
        }
        return std::static_pointer_cast<T>(found->second);
    }

    // Forgets the service of T, if any: the end of the run that registered it.
    template <typename T>
    static void RemoveService() {
        std::lock_guard lock(Mutex());
        services().erase(std::type_index(typeid(T)));
    }

private:
    // Function-local so registration from another file's start-up code never meets an unbuilt map.
    static std::unordered_map<std::type_index, std::shared_ptr<void>>& services();
    static std::mutex& Mutex();
};

} // namespace Dominoes
