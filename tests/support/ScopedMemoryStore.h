// Installs a fresh in-memory store as the current one for a test, and puts the previous one back.
#pragma once

#include "Engine2D/KeyValueStore.h"
#include "Engine2D/MemoryKeyValueStore.h"

#include <memory>

class ScopedMemoryStore {
public:
    ScopedMemoryStore()
        : _store(std::make_shared<Engine2D::MemoryKeyValueStore>()),
          _previous(Engine2D::KeyValueStore::CurrentShared()) {
        Engine2D::KeyValueStore::SetCurrent(_store);
    }
    ~ScopedMemoryStore() { Engine2D::KeyValueStore::SetCurrent(_previous); }
    ScopedMemoryStore(const ScopedMemoryStore&) = delete;
    ScopedMemoryStore& operator=(const ScopedMemoryStore&) = delete;

    Engine2D::MemoryKeyValueStore& operator*() const { return *_store; }
    Engine2D::MemoryKeyValueStore* operator->() const { return _store.get(); }

private:
    std::shared_ptr<Engine2D::MemoryKeyValueStore> _store;
    std::shared_ptr<Engine2D::KeyValueStore> _previous;
};
