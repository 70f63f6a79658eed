// The persistent key-value store: 32-bit integers, 32-bit floats and strings; every read names its default.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine2D {

class KeyValueStore {
public:
    using Value = std::variant<std::int32_t, float, std::string>;
    using Entry = std::pair<std::string, Value>;

    virtual ~KeyValueStore() = default;

    // A key stored with another type reads as the default, with a warning in the log.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0F) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, std::int32_t value) { Write(key, Value{value}); }
    void SetFloat(std::string_view key, float value) { Write(key, Value{value}); }
    void SetString(std::string_view key, std::string_view value) { Write(key, Value{std::string(value)}); }
    // Every entry or none: values that only make sense together (a grant and the order it pays for) are
    // never found one without the other, even after a crash.
    void SetTogether(const std::vector<Entry>& entries) { WriteTogether(entries); }

    virtual bool Has(std::string_view key) const = 0;
    virtual void Delete(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // The store the game uses; an in-memory one until the program installs the file-backed store.
    static KeyValueStore& Current();
    static std::shared_ptr<KeyValueStore> CurrentShared();
    static void SetCurrent(std::shared_ptr<KeyValueStore> store);

protected:
    virtual std::optional<Value> Read(std::string_view key) const = 0;
    // Stored before the call returns.
    virtual void Write(std::string_view key, const Value& value) = 0;
    // Stored in one transaction before the call returns.
    virtual void WriteTogether(const std::vector<Entry>& entries) = 0;
};

} // namespace Engine2D
