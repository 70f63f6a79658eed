// An in-memory key-value store, for tests and for runs that must not touch the player's data.
#pragma once

#include "Engine2D/KeyValueStore.h"

#include <map>
#include <mutex>

namespace Engine2D {

class MemoryKeyValueStore final : public KeyValueStore {
public:
    bool Has(std::string_view key) const override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;

protected:
    std::optional<Value> Read(std::string_view key) const override;
    void Write(std::string_view key, const Value& value) override;
    void WriteTogether(const std::vector<Entry>& entries) override;

private:
    mutable std::mutex _mutex;
    std::map<std::string, Value, std::less<>> _values;
};

} // namespace Engine2D
