// In-memory key-value store.
#include "Engine2D/MemoryKeyValueStore.h"

namespace Engine2D {

// Holds the values in a map under one mutex, kept for the whole of each operation, so a reader
// never sees a batch half written.
bool MemoryKeyValueStore::Has(std::string_view key) const {
    std::lock_guard lock(_mutex);
    return _values.find(key) != _values.end();
}

void MemoryKeyValueStore::Delete(std::string_view key) {
    std::lock_guard lock(_mutex);
    if (const auto it = _values.find(key); it != _values.end()) {
        _values.erase(it);
    }
}

void MemoryKeyValueStore::DeleteAll() {
    std::lock_guard lock(_mutex);
    _values.clear();
}

std::optional<KeyValueStore::Value> MemoryKeyValueStore::Read(std::string_view key) const {
    std::lock_guard lock(_mutex);
    const auto it = _values.find(key);
    if (it == _values.end()) {
        return std::nullopt;
    }
    // Copied out while the lock is held, so a later write cannot change what the caller got.
    return it->second;
}

void MemoryKeyValueStore::Write(std::string_view key, const Value& value) {
    std::lock_guard lock(_mutex);
    // The map owns its keys, hence the string made here; lookups compare the view directly.
    _values.insert_or_assign(std::string(key), value);
}

void MemoryKeyValueStore::WriteTogether(const std::vector<Entry>& entries) {
    std::lock_guard lock(_mutex);
    // Applied in order, so the last of two entries with the same key wins.
    for (const auto& [key, value] : entries) {
        _values.insert_or_assign(key, value);
    }
}

} // namespace Engine2D
