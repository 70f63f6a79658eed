// The registry's storage, shared by every translation unit.
#include "Data/ServiceLocator.h"

namespace Dominoes {

std::unordered_map<std::type_index, std::shared_ptr<void>>& ServiceLocator::services() {
    static std::unordered_map<std::type_index, std::shared_ptr<void>> registered;
    return registered;
}

std::mutex& ServiceLocator::Mutex() {
    static std::mutex mutex;
    return mutex;
}

} // namespace Dominoes
