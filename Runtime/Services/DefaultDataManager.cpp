// Data store start-up and its reads and writes.
#include "Runtime/Services/DefaultDataManager.h"

#include "Engine2D/KeyValueStore.h"
#include "Runtime/Services/JsonEngineConverter.h"
#include "Runtime/Services/JsonLibraryConverter.h"

namespace Ovra {

// Picks a JSON converter once at start-up and puts text reads and writes through the engine's
// key-value store behind it. Initialize must come first: the other methods go through Converter(),
// which throws until a converter is set. Later Initialize calls return the first call's task.
Task<bool> DefaultDataManager::Initialize() {
    if (!_initializer) {
        std::unique_ptr<IJsonConverter> library =
            _preferred ? std::move(_preferred) : std::make_unique<JsonLibraryConverter>();
        if (library->Initialize()) {
            _impl = std::move(library);
        } else {
            // The fallback's own result is not checked, so the task yields true with either
            // converter.
            _impl = std::make_unique<JsonEngineConverter>();
            _impl->Initialize();
        }
        _initializer = Task<bool>::FromResult(true);
    }
    return *_initializer;
}

const IJsonConverter& DefaultDataManager::Converter() const {
    if (!_impl) {
        throw std::logic_error("The data manager is used before Initialize");
    }
    return *_impl;
}

std::string DefaultDataManager::ReadText(const std::string& key) const {
    // Called for its check alone; the converter it returns is not needed here.
    Converter();
    return Engine2D::KeyValueStore::Current().GetString(key, "");
}

void DefaultDataManager::WriteText(const std::string& key, const std::string& text) {
    Converter();
    Engine2D::KeyValueStore::Current().SetString(key, text);
}

} // namespace Ovra
