// Typed reads over a store's raw values, and the current store.
#include "Engine2D/KeyValueStore.h"

#include "Engine2D/Log.h"
#include "Engine2D/MemoryKeyValueStore.h"

#include <mutex>

namespace Engine2D {
namespace {

// Turns a store's raw values into typed reads and holds the process-wide current store. The
// getters fetch through the virtual Read and let ReadAs choose between value and default. The
// current store sits behind a mutex and is shared by pointer.
template <typename T>
T ReadAs(const std::optional<KeyValueStore::Value>& raw, std::string_view key, T defaultValue) {
    if (!raw) {
        return defaultValue;
    }
    // Nothing is converted: an integer 3 read through GetFloat yields the default, not 3.0.
    if (const T* value = std::get_if<T>(&*raw)) {
        return *value;
    }
    Log::Warning("Stored value of \"" + std::string(key) + "\" has another type; reading the default");
    return defaultValue;
}

std::mutex& CurrentStoreMutex() {
    static std::mutex mutex;
    return mutex;
}

// Callers must hold CurrentStoreMutex while they use the returned reference.
std::shared_ptr<KeyValueStore>& CurrentStore() {
    static std::shared_ptr<KeyValueStore> store = std::make_shared<MemoryKeyValueStore>();
    return store;
}

} // namespace

std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    return ReadAs<std::int32_t>(Read(key), key, defaultValue);
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    return ReadAs<float>(Read(key), key, defaultValue);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return ReadAs<std::string>(Read(key), key, std::string(defaultValue));
}

// The reference does not keep the store alive; code that may overlap SetCurrent should hold
// CurrentShared instead.
KeyValueStore& KeyValueStore::Current() {
    return *CurrentShared();
}

std::shared_ptr<KeyValueStore> KeyValueStore::CurrentShared() {
    std::lock_guard lock(CurrentStoreMutex());
    return CurrentStore();
}

void KeyValueStore::SetCurrent(std::shared_ptr<KeyValueStore> store) {
    std::lock_guard lock(CurrentStoreMutex());
    // Null installs a new, empty in-memory store, so the current store is never null.
    CurrentStore() = store ? std::move(store) : std::make_shared<MemoryKeyValueStore>();
}

} // namespace Engine2D
